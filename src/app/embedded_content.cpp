/*
 * Loads the shipped catalogue from Qt resources under ":/": topic text, node tree, title picture,
 * appendix pictures and fonts. A missing text or tree resource raises TUserError. The tree is
 * parsed, and each item's Expanded flag is set from a separate list of node texts. Appendix
 * pictures are decoded on demand and cached in each TImageList, and fonts are registered once per
 * process.
 */
#include "app/embedded_content.h"

#include "content/errors.h"

#include <QFile>
#include <QFontDatabase>

#include <set>

namespace {

// Count() returns this fixed number, and indices 0 to 18 map to appendix01 through appendix19.
constexpr int AppendixCount = 19;

QByteArray Resource(const QString& name)
{
    QFile file(QStringLiteral(":/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw TUserError("Zabudovaný obsah „" + name.toStdString() + "“ chýba v programe.");
    return file.readAll();
}

// Zero-pads to two digits: index 0 gives "pictures/appendix01.png", index 9 gives
// "pictures/appendix10.png".
QString AppendixName(int index)
{
    return QStringLiteral("pictures/appendix%1.png").arg(index + 1, 2, 10, QChar(u'0'));
}

// When registration fails no family is listed, and the fallback name is returned instead.
QString RegisterFont(const QString& name, const QString& fallback)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + name);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.first();
}

} // namespace

QString EmbeddedTopicText()
{
    // Chops at most one trailing newline, so the text does not end in an empty line.
    QString text = QString::fromUtf8(Resource(QStringLiteral("topics.txt")));
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

TTreeItems EmbeddedNodeDefinitions()
{
    const QByteArray tree = Resource(QStringLiteral("content.tree"));
    TTreeText parsed = ParseTreeText(std::string_view(tree.constData(), static_cast<size_t>(tree.size())));
    if (parsed.Error)
        throw TUserError("Zabudovaný strom obsahu, riadok " + std::to_string(parsed.Error->Line) + ": "
                         + parsed.Error->Message);

    // An item is expanded when its whole Text line exactly matches a non-empty line here; items
    // with the same text share the flag.
    const QByteArray expandedText = Resource(QStringLiteral("content.expanded"));
    std::set<std::string> expanded;
    for (const std::string_view line : SplitLines(std::string_view(expandedText.constData(), static_cast<size_t>(expandedText.size()))))
        if (!line.empty())
            expanded.emplace(line);
    for (TTreeItem& item : parsed.Items)
        item.Expanded = expanded.contains(item.Text);
    return std::move(parsed.Items);
}

QImage EmbeddedTitlePicture()
{
    return QImage(QStringLiteral(":/pictures/title.jpg"));
}

int TImageList::Count() const
{
    return AppendixCount;
}

QImage TImageList::Picture(int Index) const
{
    if (Index < 0 || Index >= AppendixCount)
        return {};
    // decoded_ is mutable so that const Picture can cache. A picture that fails to load stays null
    // and is loaded again on the next call.
    if (decoded_.empty())
        decoded_.resize(AppendixCount);
    QImage& picture = decoded_[static_cast<size_t>(Index)];
    if (picture.isNull())
        picture = QImage(QStringLiteral(":/") + AppendixName(Index));
    return picture;
}

const TFontFamilies& EmbeddedFonts()
{
    // Function-local static, so both fonts are registered on the first call only.
    static const TFontFamilies families{
        RegisterFont(QStringLiteral("LiberationMono-Regular.ttf"), QStringLiteral("Monospace")),
        RegisterFont(QStringLiteral("BebasNeue-Regular.otf"), QStringLiteral("Sans Serif")),
    };
    return families;
}
