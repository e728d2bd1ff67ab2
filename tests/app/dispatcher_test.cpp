// The node action dispatcher on a real main window: what each kind of line leads to.
#include "app/shown_form.h"
#include "browser/browser.h"
#include "content/link.h"
#include "support/test_support.h"
#include "view/dispatcher.h"
#include "view/topic_document.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a freshly shown main window and a temporary folder holding one topic file.
// MessageRecorder and RecordingOpener collect the messages and the desktop open calls that the
// tests check.
class DispatchNodeTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = ShownForm();
        // The file holds two topics, [Návod] and [X]. The body of [X] has the same word in two
        // cases, for the search tests. book is the path WriteFile returns, and the tests paste it
        // into link lines.
        book = WriteFile(dir, "kniha.txt", "[Návod]\tZ knihy\nNávod zo súboru\n[X]\tX\nkremeň a KREMEŇ\n");
    }
    QString TopicText() const { return form->memTopic->toPlainText(); }

    // Members are destroyed in reverse order, so form goes first, before the recorders and the
    // temporary folder.
    QTemporaryDir dir;
    std::string book;
    MessageRecorder messages;
    RecordingOpener opener;
    std::unique_ptr<TFormMain> form;
};

TEST_F(DispatchNodeTest, OtherNodeTypesDoNothingButAreRemembered)
{
    const QString before = TopicText();
    // Node, Disk and Home lines leave the shown topic alone, but each one still becomes
    // CurrentLink, equal to ParseLink of the same line.
    for (const char* line : {"[Cena] Skupina|iDir|tNode:#:>", "Disk|iX|tDisk:www.example.org", "H|i|tHome:#[Cena]"}) {
        DispatchNode(line);
        EXPECT_EQ(TopicText(), before) << line;
        EXPECT_EQ(CurrentLink, ParseLink(line)) << line;
    }
    // None of these lines produces a desktop call.
    EXPECT_TRUE(opener.Calls(1, 200).empty());
}

TEST_F(DispatchNodeTest, ShellTargetsGoToTheDesktopAndNothingElse)
{
    const QString before = TopicText();
    DispatchNode("[Cena] Kalkulačka|iCalc|tFile:Calc.exe#:>");
    ASSERT_EQ(opener.Calls().size(), 1u);  // the programs start on their own; one at a time keeps their order
    // A Topic line whose target is a web address goes to the desktop, like a File line, and is not
    // read as a topic file. Its anchor is not shown either.
    DispatchNode("[Cena] Web|iShow|tTopic:https://example.org/a#[Kvalita]");
    const auto calls = opener.Calls(2);
    ASSERT_EQ(calls.size(), 2u);
    // mid(1) drops the first recorded element of each call, leaving the argument list for the
    // comparison.
    EXPECT_EQ(calls[0].mid(1), QStringList{"Calc.exe"});
    EXPECT_EQ(calls[1].mid(1), QStringList{"https://example.org/a"});
    EXPECT_EQ(TopicText(), before) << "no topic is shown";
}

TEST_F(DispatchNodeTest, TagShowsItsTopicFromTheCurrentText)
{
    // Extra spaces between the tag and the caption still yield the tag "[Cena]".
    DispatchNode("[Cena]   Cena vzoriek|iShow|tTopic:#:>");
    EXPECT_EQ(MainDocument.Topic.Tag, "[Cena]");
    // A bare tag line parses to NodeType tNone, yet it shows that topic from the current text
    // without touching any tree file.
    DispatchNode("[Kvalita]");
    EXPECT_EQ(CurrentLink.NodeType, tNone);
    EXPECT_EQ(MainDocument.Topic.Tag, "[Kvalita]");
    EXPECT_TRUE(Browser.TreeFile.empty());
}

TEST_F(DispatchNodeTest, AnchorTagShowsTopicFromFileWhenItCanBeRead)
{
    // When the target file is missing, the embedded [Návod] is shown instead and FileName stays
    // empty.
    DispatchNode("Návod|iShow|tTopic:" + dir.filePath("chyba.txt").toStdString() + "#[Návod]:1186");
    EXPECT_TRUE(TopicText().startsWith(QStringLiteral("\nOkno Čitárne má dve časti."))) << "a missing file: the embedded [Návod]";
    EXPECT_EQ(MainDocument.Topic.Tag, "[Návod]");
    EXPECT_TRUE(MainDocument.FileName.empty());

    // When the file is readable, its own [Návod] body replaces the embedded one. The topic list
    // then shows the tag, three spaces and the caption.
    DispatchNode("Návod|iShow|tTopic:" + book + "#[Návod]:1186");
    EXPECT_EQ(TopicText(), QStringLiteral("Návod zo súboru\n"));
    EXPECT_EQ(MainDocument.FileName, book);
    EXPECT_EQ(form->cbTopicList->currentText(), QStringLiteral("[Návod]   Z knihy"));
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(DispatchNodeTest, PhraseAnchorAndCaptionAreSearched)
{
    // An anchor that is not in brackets is a phrase. It is searched for in the text and selected
    // as written there.
    DispatchNode("Hľadaj|iShow|tTopic:" + book + "#kremeň");
    EXPECT_EQ(MemoSelText(*form->memText), QStringLiteral("kremeň"));
    // An empty anchor makes the caption the search phrase. The search ignores case and starts
    // after the previous selection, so the next hit is the upper-case word.
    DispatchNode("KREMEŇ|iShow|tTopic:#");
    EXPECT_EQ(MemoSelText(*form->memText), QStringLiteral("KREMEŇ")) << "the caption, going on after the caret";
}

TEST_F(DispatchNodeTest, ModeTwoFindsButDoesNotReadAndModeOneKeepsTheTree)
{
    // Mode 2 locates the topic but does not make the file the main document.
    DispatchNode("N|iShow|tTopic:" + book + "#[X]:>2");
    EXPECT_TRUE(MainDocument.FileName.empty());
    // A tree file with the topic file's base name, beside it, exists only from here on.
    WriteFile(dir, "kniha.tree", "[X] X|iShow|tTopic:#\n");
    DispatchNode("N|iShow|tTopic:" + book + "#[X]:>1");
    EXPECT_EQ(MainDocument.FileName, book) << "mode 1 reads the file";
    // 40 is the node count of the embedded tree, which mode 1 keeps.
    EXPECT_EQ(TreeNodeCount(*form->tvCntText), 40) << "but never switches the tree";
    // With "PopUp" as the mode, the one-node tree of the file replaces the embedded tree.
    DispatchNode("N|iShow|tTopic:" + book + "#[X]:>PopUp");
    EXPECT_EQ(TreeNodeCount(*form->tvCntText), 1) << "a PopUp node acts like any other in this one-view reader";
}

TEST_F(DispatchNodeTest, EmptyTargetLooksForTreeFileOfEmptyNameInCurrentFolder)
{
    const QString previous = QDir::currentPath();
    // This changes the current folder of the whole process, so it is restored right after the
    // dispatch, before the checks run.
    QDir::setCurrent(dir.path());
    WriteFile(dir, ".tree", "A|iShow|tTopic:#\nB|iShow|tTopic:#\n");
    DispatchNode("Hľadaj niečo|iShow|tTopic:#");
    QDir::setCurrent(previous);
    // An empty target has an empty base name, so the tree file looked for is ".tree", relative to
    // the current folder.
    EXPECT_EQ(Browser.TreeFile, ".tree");
    EXPECT_EQ(TreeNodeCount(*form->tvCntText), 2);
}

TEST_F(DispatchNodeTest, RelativeTargetsResolveAgainstBrowserFolder)
{
    // Browser.Path gets a trailing slash here, and the expected file name joins it with a
    // backslash.
    Browser.Path = dir.path().toStdString() + "/";
    DispatchNode("N|iShow|tTopic:kniha.txt#[X]");
    EXPECT_EQ(MainDocument.FileName, dir.path().toStdString() + "\\kniha.txt");
    EXPECT_EQ(TopicText(), QStringLiteral("kremeň a KREMEŇ\n"));
    DispatchNode("N|iShow|tTopic:kniha.txt#[Návod]");
    EXPECT_EQ(TopicText(), QStringLiteral("Návod zo súboru\n")) << "the same file is not read again";
}

} // namespace
