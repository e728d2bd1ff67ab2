// The shape of the catalogue that ships inside the program, read through the code the reader
// uses. It keeps later edits of the content honest.
#include "app/embedded_content.h"
#include "content/link.h"
#include "view/topic_document.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <set>

namespace {

// One head line of the catalogue text: its line number, its parse by ParseLink, and the raw text
// for failure messages.
struct HeadLine {
    int line;  // 1-based
    TLink link;
    std::string text;
};

// Any line that starts with '[' counts as a head line, including the dash separators. The stored
// number is the index plus one.
std::vector<HeadLine> HeadLines(const QStringList& lines)
{
    std::vector<HeadLine> heads;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(u'['))
            heads.push_back({i + 1, ParseLink(lines[i].toStdString()), lines[i].toStdString()});
    return heads;
}

TEST(EmbeddedContent, TopicTextHasTheCatalogueShape)
{
    // Splitting on '\n' gives one more entry than there are newlines. The 1700 to 1900 range
    // leaves room for edits to the content.
    const QStringList lines = EmbeddedTopicText().split(u'\n');
    EXPECT_GE(lines.size(), 1700);
    EXPECT_LE(lines.size(), 1900);
    EXPECT_EQ(lines[0], "****.****1****.****2****.****3****.****4****.****5****.****6****.****7");

    const auto heads = HeadLines(lines);
    // The heads fall at these indexes: 0 to 4 front matter, 5 and 6 articles, 7 the first item, 8
    // the separator, 9 to 27 the other 19 items, and 28 to 30 the closing topics.
    ASSERT_EQ(heads.size(), 5u + 2u + 20u + 1u + 3u);  // front, articles, items, separator, closing
    const char* front[] = {"[Title]", "[Version]", "[O katalógu]", "[Návod]", "[---]"};
    for (size_t i = 0; i < std::size(front); ++i)
        EXPECT_EQ(heads[i].link.Tag, front[i]);
    EXPECT_EQ(heads[0].line, 2);
    EXPECT_EQ(heads[0].link.Caption, "Minerály Slovenska");
    EXPECT_FALSE(heads[4].link.Caption.empty()) << "the [---] separator has a title";
    EXPECT_NE(heads[6].text.find("]\t\t"), std::string::npos) << "the second article's title follows two tabs";
    EXPECT_EQ(heads[8].text, "[" + std::string(64, '-') + "]") << "separator between the first two item topics";

    // The 20 item heads are gathered by skipping the separator at index 8.
    std::vector<HeadLine> items(heads.begin() + 7, heads.begin() + 8);
    items.insert(items.end(), heads.begin() + 9, heads.begin() + 28);
    // An item tag is upper-case letters, digits and spaces in brackets, optionally with a star
    // before the closing bracket.
    const QRegularExpression itemTag(QStringLiteral("^\\[[A-Z0-9 ]+\\*?\\]$"));
    // Picture targets of the items in order. Two items have none, and the numbering skips 15,
    // which is checked below against every head.
    const std::vector<std::string> pictures = {"1", "2", "3", "4", "5", "6", "7", "", "8", "9", "10",
                                               "11", "12", "13", "14", "", "16", "17", "18", "19"};
    ASSERT_EQ(items.size(), 20u);
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_TRUE(itemTag.match(QString::fromStdString(items[i].link.Tag)).hasMatch()) << items[i].text;
        EXPECT_EQ(items[i].link.Target, pictures[i]) << items[i].text;
    }
    const char* closing[] = {"[Cena]", "[Kvalita]", "[Rarity]"};
    for (size_t i = 0; i < std::size(closing); ++i) {
        EXPECT_EQ(heads[28 + i].link.Tag, closing[i]);
        EXPECT_TRUE(heads[28 + i].link.Target.empty());
    }
    // A head's target is either empty or all digits. The part after a colon becomes the target, so
    // a colon inside a title would fail this check.
    for (const auto& head : heads) {
        EXPECT_TRUE(head.link.Target.empty() || head.link.Target.find_first_not_of("0123456789") == std::string::npos)
            << "a title holds no colon: " << head.text;
        EXPECT_NE(head.link.Target, "15") << "picture 15 is named by no head line";
    }
}

TEST(EmbeddedContent, TopicTextHasTheTypographyTheViewReliesOn)
{
    const QString text = EmbeddedTopicText();
    EXPECT_TRUE(text.contains(QChar(0x00A0))) << "no-break spaces";
    EXPECT_TRUE(text.contains(QChar(0x0305))) << "combining overline";
    EXPECT_TRUE(text.contains(u'─') && text.contains(u'│')) << "box drawing";
    EXPECT_TRUE(text.contains(u'„') && text.contains(u'“') && text.contains(u'–'));
    EXPECT_TRUE(text.contains(u'→') && text.contains(u'←'));
    // Collects the distinct cited web addresses that have a hyphen after their last slash. The set
    // drops repeats, and at least 7 must remain.
    const QRegularExpression cited(QStringLiteral("URL: <(https?://[^>]*-[^>/]*)>"));
    std::set<QString> addresses;
    for (auto it = cited.globalMatch(text); it.hasNext();)
        addresses.insert(it.next().captured(1));
    EXPECT_GE(addresses.size(), 7u) << "long addresses with a hyphen after their last slash";
}

TEST(EmbeddedContent, NodeDefinitionsHaveTheTreeShape)
{
    const TTreeItems items = EmbeddedNodeDefinitions();
    // The embedded tree has 40 nodes, none deeper than 2.
    ASSERT_EQ(items.size(), 40u);
    int topLevel = 0, topics = 0, groups = 0, files = 0;
    std::set<std::string> expanded;
    for (const auto& item : items) {
        EXPECT_LE(item.Depth, 2);
        topLevel += item.Depth == 0;
        const TLink link = ParseLink(item.Text);
        topics += link.NodeType == tTopic;
        groups += link.NodeType == tNode;
        files += link.NodeType == tFile;
        if (link.NodeType == tTopic) {
            EXPECT_EQ(link.ImageName, "iShow");
        }
        if (item.Expanded)
            expanded.insert(link.Caption);
    }
    // 27 topics, 6 groups and 7 files add up to the 40 items, so every item is one of these three
    // types.
    EXPECT_EQ(topLevel, 6);
    EXPECT_EQ(topics, 27);
    EXPECT_EQ(groups, 6);
    EXPECT_EQ(files, 7);
    EXPECT_EQ(expanded.size(), 4u);
    // The four expanded items are 3, 4, 17 and 20. Because captions are collected in a set, a
    // count of 4 also means their captions differ.
    EXPECT_TRUE(items[3].Expanded && items[4].Expanded && items[17].Expanded && items[20].Expanded);

    const TLink help = ParseLink(items[2].Text);
    EXPECT_EQ(help.Caption, "Návod na použitie");
    // Characters 1 and 2 of the target are a drive colon and a backslash. 1186 is the number after
    // the anchor's colon.
    EXPECT_EQ(help.Target.substr(1, 2), ":\\") << "an absolute Windows path";
    EXPECT_EQ(help.Anchor, "[Návod]");
    EXPECT_EQ(help.ParamValue, 1186);

    // Items 34 to 39 are compared verbatim. "#:>" has an empty anchor and an empty mode, while
    // "#:0>-1" carries parameter 0 and mode -1.
    const char* programs[] = {
        "Kalkulačka|iCalc|tFile:Calc.exe#:>",      "Poznámkový blok|iNotepad|tFile:Notepad.exe#:>",
        "WordPad|iWordpad|tFile:write.exe#:0>-1",  "Mapa znakov|iCharMap|tFile:CharMap.exe#:0>-1",
        "Lupa|iMagnify|tFile:Magnify.exe#:0>-1",   "Skicár|iMspaint|tFile:mspaint.exe#:0>-1",
    };
    for (size_t i = 0; i < std::size(programs); ++i)
        EXPECT_EQ(items[34 + i].Text, programs[i]);
    // Item 33 holds the colon in escaped form. Once parsed, its caption and target are equal.
    const TLink web = ParseLink(items[33].Text);
    EXPECT_NE(items[33].Text.find("#3A"), std::string::npos);
    EXPECT_EQ(web.Caption, web.Target);
    EXPECT_EQ(web.ImageName, "iSVG");
}

TEST(EmbeddedContent, EveryTopicNodeNamesATopicAndTheGroupTagNone)
{
    // The text is loaded into a TMemo, the type FindTopic searches.
    TMemo source;
    source.setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoSetText(source, EmbeddedTopicText());
    const TTreeItems items = EmbeddedNodeDefinitions();
    for (const auto& item : items) {
        const TLink link = ParseLink(item.Text);
        // Only topic nodes that carry a tag are checked for a matching topic.
        if (link.NodeType == tTopic && !link.Tag.empty()) {
            EXPECT_FALSE(FindTopic(link.Tag, source).Tag.empty()) << item.Text;
        }
    }
    // Item 20 is the rare group. Its own tag must match no topic, while [Návod] must match one.
    const TLink rare = ParseLink(items[20].Text);
    ASSERT_FALSE(rare.Tag.empty());
    EXPECT_TRUE(FindTopic(rare.Tag, source).Tag.empty()) << "the group's own tag names no topic";
    EXPECT_FALSE(FindTopic("[Návod]", source).Tag.empty());
}

TEST(EmbeddedContent, PicturesHaveTheirSizesAndClearEdges)
{
    TImageList list;
    // There are 19 pictures at indexes 0 to 18; index 19 is past the end and yields a null image.
    ASSERT_EQ(list.Count(), 19);
    for (int i = 0; i < list.Count(); ++i) {
        const QImage picture = list.Picture(i);
        ASSERT_EQ(picture.size(), QSize(560, 183)) << "picture " << i + 1;
        EXPECT_TRUE(picture.hasAlphaChannel()) << i + 1;
        EXPECT_EQ(picture.depth(), 32) << i + 1;
        const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
        // Every alpha value must be exactly 0 or 255, and both values must occur, so picture edges
        // have no partly transparent pixels.
        bool onlyClearOrOpaque = true, someClear = false, someOpaque = false;
        for (int y = 0; y < argb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
            for (int x = 0; x < argb.width(); ++x) {
                const int alpha = qAlpha(row[x]);
                onlyClearOrOpaque &= alpha == 0 || alpha == 255;
                someClear |= alpha == 0;
                someOpaque |= alpha == 255;
            }
        }
        EXPECT_TRUE(onlyClearOrOpaque && someClear && someOpaque) << "alpha of picture " << i + 1;
    }
    EXPECT_TRUE(list.Picture(19).isNull());

    const QImage title = EmbeddedTitlePicture();
    EXPECT_EQ(title.size(), QSize(560, 540));
    QFile jpeg(":/pictures/title.jpg");
    ASSERT_TRUE(jpeg.open(QIODevice::ReadOnly));
    const QByteArray bytes = jpeg.readAll();
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8\xFF\xE0")) << "JFIF";
    // The raw resource is checked for the baseline frame marker named in the message, the
    // component count read from that frame, and the absence of a progressive frame marker.
    const qsizetype sof = bytes.indexOf("\xFF\xC0");
    ASSERT_GT(sof, 0) << "baseline frame";
    EXPECT_EQ(static_cast<unsigned char>(bytes[sof + 9]), 3) << "three colour components";
    EXPECT_EQ(bytes.indexOf("\xFF\xC2"), -1) << "not progressive";
}

} // namespace
