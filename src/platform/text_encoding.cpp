#include "platform/text_encoding.h"

#include <QStringDecoder>

namespace {

bool IsValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString unused = decoder.decode(bytes);
    return !decoder.hasError();
}

// CR LF, CR and LF all end a line; the text keeps line feeds only, and no line end after
// the last line.
QString JoinLines(QString text)
{
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

} // namespace

std::string DefaultCodePage()
{
    const QByteArray chosen = qgetenv("CITAREN_CODEPAGE");
    return chosen.isEmpty() ? std::string("windows-1250") : chosen.toStdString();
}

std::string CodePageEncodingName(const std::string& CodePage)
{
    return CodePage == "windows-1250" ? std::string("cp1250") : CodePage;
}

QString DecodeCodePage(const QByteArray& Bytes, const std::string& CodePage)
{
    QStringDecoder decoder(CodePage.c_str());
    if (!decoder.isValid())
        return QString::fromLatin1(Bytes);  // an unknown code page: one byte, one character
    return decoder.decode(Bytes);
}

TDecodedText DecodeTopicText(const QByteArray& Bytes, const std::string& CodePage)
{
    if (Bytes.isEmpty())
        return {};
    if (Bytes.startsWith("\xEF\xBB\xBF") && IsValidUtf8(Bytes))
        return {JoinLines(QString::fromUtf8(Bytes.mid(3))), "utf8bom"};
    if (Bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return {JoinLines(decoder.decode(Bytes.mid(2))), "utf16le"};
    }
    if (Bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return {JoinLines(decoder.decode(Bytes.mid(2))), "utf16be"};
    }
    if (IsValidUtf8(Bytes))
        return {JoinLines(QString::fromUtf8(Bytes)), "utf8"};
    return {JoinLines(DecodeCodePage(Bytes, CodePage)), CodePageEncodingName(CodePage)};
}
