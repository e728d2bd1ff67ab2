/*
 * Writes a parsed link as one JSON object with a fixed key order: the eight string fields first,
 * then the four numbers. Each string is decoded from UTF-8 and escaped character by character.
 */
#include "app/link_json.h"

#include <QString>

namespace {

// Qt's JSON writer sorts object keys, and the record's field order is part of the output,
// so the object is written here; strings still go through Qt's UTF-8 decoder.
void AppendString(QString& out, const std::string& text)
{
    out += u'"';
    // fromUtf8 turns invalid byte sequences into replacement characters before any escaping is
    // done.
    for (const QChar c : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))) {
        switch (c.unicode()) {
        case u'"': out += u"\\\""; break;
        case u'\\': out += u"\\\\"; break;
        case u'\b': out += u"\\b"; break;
        case u'\f': out += u"\\f"; break;
        case u'\n': out += u"\\n"; break;
        case u'\r': out += u"\\r"; break;
        case u'\t': out += u"\\t"; break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    out += u'"';
}

} // namespace

QByteArray LinkToJson(const TLink& Link)
{
    const std::pair<const char*, const std::string*> strings[] = {
        {"Tag", &Link.Tag},           {"Caption", &Link.Caption}, {"ImageName", &Link.ImageName},
        {"TypeName", &Link.TypeName}, {"Target", &Link.Target},   {"Anchor", &Link.Anchor},
        {"ParamText", &Link.ParamText}, {"ModeText", &Link.ModeText},
    };
    // NodeType is cast to int32_t so the enum prints as its number.
    const std::pair<const char*, int32_t> numbers[] = {
        {"ImageIndex", Link.ImageIndex},
        {"NodeType", static_cast<int32_t>(Link.NodeType)},
        {"ParamValue", Link.ParamValue},
        {"Mode", Link.Mode},
    };
    QString out = QStringLiteral("{");
    for (const auto& [name, value] : strings) {
        out += QStringLiteral("\"%1\":").arg(QLatin1StringView(name));
        AppendString(out, *value);
        out += u',';
    }
    for (const auto& [name, value] : numbers)
        out += QStringLiteral("\"%1\":%2,").arg(QLatin1StringView(name)).arg(value);
    // Every field ends with a comma, and the last comma is overwritten by the closing brace. This
    // works because both arrays always hold fields.
    out.back() = u'}';
    return out.toUtf8();
}
