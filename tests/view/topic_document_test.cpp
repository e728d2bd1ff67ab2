/*
 * Checks FindTopic and ShowTopic on a source memo set up as the main window sets one up. A
 * Document bundles the source memo, the view, the topic list, an image and the TMemoEdit that
 * InitDocument wires together. FindTopic is checked for the tag it matched, the body with CRLF
 * line ends, the caption and target it leaves in TopicLink, and where it leaves the caret and
 * selection. Every case builds a fresh Document, with the source both detached and attached.
 */
#include "content/link.h"
#include "view/topic_document.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// A source memo and a topic view as the main window has them.
struct Document {
    TMemo source, view;
    QComboBox list;
    TImage image;
    TMemoEdit doc;

    explicit Document(const QString& text, bool detached = true)
    {
        source.setLineWrapMode(QPlainTextEdit::NoWrap);
        source.SetDetached(detached);
        MemoSetText(source, text);
        // Runs after the text is set, so the document is wired to a source that already holds the
        // text.
        InitDocument(doc, &source, &view, &image, &list);
    }
};

// Head lines take the form "[tag]\tcaption:target". The text holds a shorter tag that shares a
// prefix, a repeated tag, a "[" after a leading blank, a separator, a tag with an inner "]", and a
// last topic that ends without a newline.
const QString Text = QStringLiteral(
    "****.****1\n"                 // 0
    "[Kval]\tKrátka\n"            // 1
    "krátka\n"                     // 2
    "[Kvalita]\tHodnotenie:7\n"    // 3
    "riadok  \n"                   // 4
    "\n"                           // 5
    " [Nie] hlava\n"               // 6
    "[---]\n"                      // 7
    "[Kvalita]\tDruhá\n"           // 8
    "druhá\n"                      // 9
    "[a]b]\tZlá\n"                 // 10
    "[Posledná]\tKoniec\n"         // 11
    "x\n"                          // 12
    "y");                          // 13

TEST(FindTopic, FindsFirstHeadLineWithExactlyThatTag)
{
    struct Case { const char* tag; const char* foundTag; const char* body; const char* caption; int line; };
    const Case cases[] = {
        {"[Kvalita]", "[Kvalita]", "riadok  \r\n\r\n [Nie] hlava\r\n", "Hodnotenie", 3},
        {"Kvalita", "[Kvalita]", "riadok  \r\n\r\n [Nie] hlava\r\n", "Hodnotenie", 3},
        {"[Kvalita", "[Kvalita]", "riadok  \r\n\r\n [Nie] hlava\r\n", "Hodnotenie", 3},
        {"Kvalita]", "[Kvalita]", "riadok  \r\n\r\n [Nie] hlava\r\n", "Hodnotenie", 3},
        {"Kval", "[Kval]", "krátka\r\n", "Krátka", 1},
        {"Posledná", "[Posledná]", "x\r\ny\r\n", "Koniec", 11},
        {"---", "[---]", "", "", 7},
    };
    // The source memo holds its text apart from the view (as the main window's does) or in it.
    for (const bool detached : {true, false})
    for (const auto& c : cases) {
        Document d(Text, detached);
        const T_Topic topic = FindTopic(c.tag, d.source);
        EXPECT_EQ(topic.Tag, c.foundTag) << c.tag;
        EXPECT_EQ(topic.Text, c.body) << c.tag;
        EXPECT_EQ(TopicLink.Caption, c.caption) << c.tag;
        EXPECT_EQ(MemoCaretLine(d.source), c.line) << c.tag;
        EXPECT_EQ(MemoSelText(d.source).toStdString(), c.foundTag) << "the tag is selected";
        if (detached) {
            EXPECT_EQ(MemoTopLine(d.source), c.line) << "the head line stands at the top";
        }
    }
    // Checked after the last case, "---", whose head line has no target.
    EXPECT_EQ(TopicLink.Target, "");
}

TEST(FindTopic, NotFoundLeavesCaretAndGivesEmptyTopic)
{
    for (const bool detached : {true, false})
    for (const char* tag : {"kvalita", "[Kvalitab]", "Nie", "", "a]b", "Chýba"}) {
        Document d(Text, detached);
        MemoSetSelStart(d.source, 5);
        const T_Topic topic = FindTopic(tag, d.source);
        EXPECT_TRUE(topic.Tag.empty()) << tag;
        EXPECT_TRUE(topic.Text.empty()) << tag;
        // The line where the lookup stopped: the first line when no line begins with the tag.
        EXPECT_EQ(TopicLink.Caption, std::string(tag) == "a]b" ? "b]\tZlá" : "****.****1") << tag;
        if (std::string(tag) != "a]b") {
            EXPECT_EQ(MemoSelStart(d.source), 5) << tag;
        }
    }
}

TEST(FindTopic, HeadLineOnFirstLine)
{
    Document d(QStringLiteral("[Title]\tTitul:1\ntext"));
    MemoSetSelStart(d.source, 8);
    // A head line on the very first line is found. The body's last line gets CRLF even though the
    // text has no final newline, and ":1" gives the target "1".
    const T_Topic topic = FindTopic("Title", d.source);
    EXPECT_EQ(topic.Text, "text\r\n");
    EXPECT_EQ(MemoSelStart(d.source), 0);
    EXPECT_EQ(TopicLink.Target, "1");
}

TEST(ShowTopic, PutsBodyIntoViewAndEmptiesItWhenNotFound)
{
    Document d(Text);
    // The view shows the body with "\n" line ends, so "krátka\r\n" appears as "krátka\n". A
    // missing tag empties both the view and d.doc.Topic.
    ShowTopic(d.doc, "Kval");
    EXPECT_EQ(d.view.toPlainText(), QStringLiteral("krátka\n"));
    EXPECT_EQ(d.doc.Topic.Tag, "[Kval]");
    ShowTopic(d.doc, "Chýba");
    EXPECT_EQ(d.view.toPlainText(), QString());
    EXPECT_TRUE(d.doc.Topic.Tag.empty());
}

} // namespace
