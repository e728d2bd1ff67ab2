/*
 * Drives the real main window through selection, double-click, Enter and dispatched link lines,
 * then checks the title, topic text, appendix picture and both trees. Each test gets a freshly
 * shown form from ShownForm, and the index constants name nodes of the embedded 40-node tree.
 * tvCntText is the visible tree of captions and tvCntData the hidden tree of full link lines;
 * ExpectTreesCorrespond checks that they match after a tree switch. Topic and tree files are
 * written into temporary folders and opened through OpenTopicFile or DispatchNode. The tests read
 * MainDocument, Browser and TopicLink as shared globals, and MessageRecorder collects the form's
 * messages.
 */
#include "app/build_config.h"
#include "app/shown_form.h"
#include "browser/browser.h"
#include "content/link.h"
#include "support/test_support.h"
#include "view/dispatcher.h"
#include "view/topic_document.h"

#include <QApplication>
#include <QTest>

#include <set>
#include <gtest/gtest.h>

namespace {

// Absolute indexes of nodes in the embedded content tree.
constexpr int TitleNode = 0;
constexpr int CatalogueGroup = 3;
constexpr int MainGroup = 4;
constexpr int FirstItem = 5;       // [BS 01], picture 1
constexpr int NinthItemNode = 12;  // [DU 01], picture 8
constexpr int SubGroup = 17;
constexpr int RareGroup = 20;
constexpr int NoPictureItem = 21;  // [DO 01], no picture
constexpr int Calculator = 34;

class FormMainTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = ShownForm();
    }

    QString Title() const { return form->lblTopicTitle->text(); }
    QString TopicText() const { return form->memTopic->toPlainText(); }
    int NodeCount() const { return TreeNodeCount(*form->tvCntText); }
    QString Caption(int i) const { return QString::fromStdString(TreeNodeText(*form->tvCntText, i)); }
    void Select(int i) { TreeSelect(*form->tvCntText, i); }
    // Scrolling first puts the row inside the viewport, so the centre of its visual rectangle is a
    // point the click can hit.
    void DoubleClick(int i)
    {
        TTreeView& tree = *form->tvCntText;
        const QModelIndex index = tree.Model().IndexOf(i);
        tree.scrollTo(index);
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(index).center());
    }
    // The node is selected and Enter then goes to the tree widget, as a keyboard user would do it.
    void PressEnter(int i)
    {
        Select(i);
        QTest::keyClick(form->tvCntText, Qt::Key_Return);
    }
    // The two trees correspond node for node: same shape, captions parsed from the lines.
    void ExpectTreesCorrespond() const
    {
        const TTreeItems data = TreeItems(*form->tvCntData);
        const TTreeItems text = TreeItems(*form->tvCntText);
        ASSERT_EQ(data.size(), text.size());
        for (size_t i = 0; i < data.size(); ++i) {
            EXPECT_EQ(data[i].Depth, text[i].Depth) << i;
            EXPECT_EQ(ParseLink(data[i].Text).Caption, text[i].Text) << i;
        }
    }

    MessageRecorder messages;
    std::unique_ptr<TFormMain> form;
};

TEST_F(FormMainTest, StartsOnTitlePageWithCaptionsAndFocusOnTree)
{
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(CatalogueTitle));
    EXPECT_EQ(NodeCount(), 40);
    EXPECT_EQ(Caption(TitleNode), QStringLiteral("Titulná strana"));
    // 35 - 2 is node 33, the web link node.
    EXPECT_EQ(Caption(35 - 2), QStringLiteral("http://www.citaren.example/mineraly")) << "the escaped colon shows";
    for (int i = 0; i < NodeCount(); ++i)
        EXPECT_FALSE(Caption(i).startsWith("Item")) << i;
    EXPECT_EQ(TreeSelectedIndex(*form->tvCntText), TitleNode);
    EXPECT_EQ(QApplication::focusWidget(), form->tvCntText);
    EXPECT_EQ(Title(), QStringLiteral("Minerály Slovenska"));
    EXPECT_TRUE(form->pnlAppendix->isVisible());
    EXPECT_EQ(form->imgAppendix->Picture().size(), QSize(560, 540));
    // The 540-high title picture gets a 538-high panel, while the 183-high item pictures get 185
    // below, so the panel height is not one fixed offset from the picture height.
    EXPECT_EQ(form->pnlAppendix->height(), 538);
    EXPECT_FALSE(form->tvCntData->isVisible());
    EXPECT_FALSE(form->memText->isVisible());
    EXPECT_EQ(form->size(), QSize(800, 600));
    // Equal minimum and maximum sizes pin the window at 800 by 600, and the maximize button is
    // absent too.
    EXPECT_EQ(form->minimumSize(), form->maximumSize()) << "the window cannot be resized";
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The four groups start expanded, as the node definitions mark them, while node 26 starts
    // collapsed.
    for (int group : {CatalogueGroup, MainGroup, SubGroup, RareGroup})
        EXPECT_TRUE(TreeIsExpanded(*form->tvCntText, group)) << group;
    EXPECT_FALSE(TreeIsExpanded(*form->tvCntText, 26));
    ExpectTreesCorrespond();
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(FormMainTest, SelectingTopicShowsTitleTextAndPicture)
{
    struct Case { int node; const char* title; int picture; };
    const Case cases[] = {
        {FirstItem, "Galenit – Banská Štiavnica", 1},
        {NinthItemNode, "Drahý opál – Dubník (Slanské vrchy)", 8},
        {NoPictureItem, "Skutterudit – Dobšiná", 0},
        {27, "Ako sa určujú minerály", 0},
    };
    // The title comes from the head line caption, and the body stops before the next head line.
    // The appendix shows only for a nonzero picture number n, which is ImageList entry n - 1.
    for (const auto& c : cases) {
        Select(c.node);
        EXPECT_EQ(Title(), QString::fromUtf8(c.title)) << c.node;
        EXPECT_FALSE(TopicText().isEmpty()) << c.node;
        EXPECT_FALSE(TopicText().contains(QStringLiteral("\n["))) << "a body ends before the next head line";
        EXPECT_EQ(form->pnlAppendix->isVisible(), c.picture > 0) << c.node;
        if (c.picture > 0) {
            EXPECT_EQ(form->pnlAppendix->height(), 185);
            EXPECT_EQ(form->imgAppendix->Picture(), form->ImageList.Picture(c.picture - 1));
        }
    }
}

TEST_F(FormMainTest, FolderAndProgramNodesChangeNothingWhenSelected)
{
    Select(FirstItem);
    const QString title = Title(), text = TopicText();
    // Selecting a group or a program node keeps the previous topic, and its picture panel, on
    // screen.
    for (int node : {MainGroup, Calculator}) {
        Select(node);
        EXPECT_EQ(Title(), title);
        EXPECT_EQ(TopicText(), text);
        EXPECT_TRUE(form->pnlAppendix->isVisible());
    }
}

TEST_F(FormMainTest, DoubleClickAndEnterToggleOneGroupOnly)
{
    // Collapsing CatalogueGroup leaves MainGroup inside it expanded, so reopening the group shows
    // it as it was.
    DoubleClick(CatalogueGroup);
    EXPECT_FALSE(TreeIsExpanded(*form->tvCntText, CatalogueGroup));
    EXPECT_TRUE(TreeIsExpanded(*form->tvCntText, MainGroup)) << "sub-groups keep their state";
    PressEnter(CatalogueGroup);
    EXPECT_TRUE(TreeIsExpanded(*form->tvCntText, CatalogueGroup));
    PressEnter(SubGroup);
    EXPECT_FALSE(TreeIsExpanded(*form->tvCntText, SubGroup));
    DoubleClick(26);
    EXPECT_TRUE(TreeIsExpanded(*form->tvCntText, 26));
}

TEST_F(FormMainTest, EnterOnProgramNodeHandsItToTheDesktop)
{
    RecordingOpener opener;
    // Node 32 is expanded before nodes 33 and 34 are selected.
    TreeSetExpanded(*form->tvCntText, 32, true);
    PressEnter(Calculator);
    auto calls = opener.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mid(1), QStringList{"Calc.exe"});

    PressEnter(33);
    calls = opener.Calls(2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].mid(1), QStringList{"http://www.citaren.example/mineraly"});

    // After Enter on a topic leaf, the recorder still holds only the two earlier calls.
    PressEnter(FirstItem);
    EXPECT_EQ(opener.Calls(3, 300).size(), 2u) << "a topic leaf starts nothing";
}

TEST_F(FormMainTest, TopicFileWithTreeFileSwitchesTreeAndShowsItsTopics)
{
    QTemporaryDir dir;
    // [A] names picture 3 after its colon. The "[-]" separator head gives no entry in the topic
    // list, which leaves two.
    const std::string book = WriteFile(dir, "kniha.txt",
                                       "[A]\tPrvá téma:3\nText A\n[B]\tDruhá téma\nText B s kľúčom\n[-]\n");
    // Tabs set the depth, so [B] is the child of the group node, and the tree has 3 nodes.
    WriteFile(dir, "kniha.tree", "[A] Prvá|iShow|tTopic:#\nSkupina|iNode|tNode:#\n\t[B] Druhá|iShow|tTopic:#\n");
    // Dispatching [B] from the file reads it, finds kniha.tree beside it, and switches both trees.
    DispatchNode("Kniha|iShow|tTopic:" + book + "#[B]");
    EXPECT_EQ(MainDocument.FileName, book);
    EXPECT_EQ(Browser.TreeFile, dir.filePath("kniha.tree").toStdString());
    EXPECT_EQ(NodeCount(), 3);
    ExpectTreesCorrespond();
    EXPECT_TRUE(form->tvCntText->isVisible());
    EXPECT_EQ(form->cbTopicList->count(), 2) << "the separator gives no item";

    // Node 2 is [B], which has no picture, so the panel hides. Node 0 is [A], whose picture 3 is
    // ImageList index 2.
    Select(2);
    EXPECT_EQ(Title(), QStringLiteral("Druhá téma"));
    EXPECT_EQ(TopicText(), QStringLiteral("Text B s kľúčom\n"));
    EXPECT_FALSE(form->pnlAppendix->isVisible());
    Select(0);
    EXPECT_EQ(TopicText(), QStringLiteral("Text A\n"));
    EXPECT_EQ(form->imgAppendix->Picture(), form->ImageList.Picture(2));
    EXPECT_TRUE(messages.Messages.empty());
}

TEST_F(FormMainTest, OpenTopicFileShowsItsFirstTopicInItsEncoding)
{
    QTemporaryDir dir;
    // "Ľubietová" in Windows-1250, with CR line ends.
    const std::string book = WriteFile(dir, "stara.txt", "[L]\t\xBCubietov\xE1\rRiadok \xE8\xED\r");
    // CR line ends are read as line breaks. With no tree file beside it, the embedded tree stays.
    form->OpenTopicFile(book);
    EXPECT_EQ(Title(), QStringLiteral("Ľubietová"));
    EXPECT_EQ(TopicText(), QStringLiteral("Riadok čí\n"));
    EXPECT_EQ(MainDocument.Encoding, "cp1250");
    EXPECT_EQ(NodeCount(), 40) << "no tree file beside it";

    // A failed open gives one message naming the file, and the earlier file stays the main
    // document.
    form->OpenTopicFile(dir.filePath("chyba.txt").toStdString());
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(messages.Messages[0].find("chyba.txt"), std::string::npos);
    EXPECT_EQ(MainDocument.FileName, book);
}

TEST_F(FormMainTest, AnchorPhraseIsFoundFoundAgainAndWrapped)
{
    QTemporaryDir dir;
    const std::string book = WriteFile(dir, "hladaj.txt", "[A]\tA\nzlato a ZLATO\n[B]\tB\nŽiadne zlAto\n");
    form->OpenTopicFile(book);
    // "[A]\tA\n" is 6 characters, so "zlato" starts at 6. After "zlato a ", "ZLATO" starts at 14.
    // "[B]\tB\n" spans 20 to 25 and "Žiadne " 26 to 32, so "zlAto" starts at 33. The fourth search
    // wraps back to 6. Case is ignored, and the search crosses topics.
    const int expected[] = {6, 14, 33, 6};
    // The caret stands on the head line of the topic shown last ("[A]" at position 0).
    for (const int position : expected) {
        DispatchNode("Hľadaj|iShow|tTopic:#zlato");
        EXPECT_EQ(MemoSelStart(*form->memText), position);
        EXPECT_EQ(MemoSelLength(*form->memText), 5);
    }
}

TEST_F(FormMainTest, BrokenTreeFileLeavesWorkingReaderAndRetries)
{
    QTemporaryDir dir;
    const std::string book = WriteFile(dir, "zla.txt", "[A]\tPrvá\nText A\n");
    const std::string tree = WriteFile(dir, "zla.tree", "[A] Prvá|iShow|tTopic:#\n\tDieťa\n\t\t\tSkok\n");
    const std::string line = "Zlá|iShow|tTopic:" + book + "#[A]";
    RunGuarded([&] { DispatchNode(line); });
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_NE(messages.Messages[0].find(tree), std::string::npos) << messages.Messages[0];
    EXPECT_NE(messages.Messages[0].find("riadok 3"), std::string::npos) << messages.Messages[0];
    // After the failure, the embedded tree is back in both views and TreeFile is cleared, so
    // dispatching the same line tries the tree file again.
    EXPECT_EQ(NodeCount(), 40);
    ExpectTreesCorrespond();
    EXPECT_TRUE(form->tvCntText->isVisible());
    EXPECT_EQ(Browser.TreeFile, "");

    RunGuarded([&] { DispatchNode(line); });
    EXPECT_EQ(messages.Messages.size(), 2u) << "acting again retries the tree file";

    Select(FirstItem);
    // Selecting an embedded item now searches zla.txt, finds no topic and shows empty text.
    // Selecting node 0 afterwards still leaves the window open.
    EXPECT_EQ(TopicText(), QString()) << "the main document now holds the file, which has no [BS 01]";
    Select(0);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(FormMainTest, ExitNodeClosesTheWindow)
{
    QTemporaryDir dir;
    const std::string book = WriteFile(dir, "koniec.txt", "[A]\tA\n");
    // Selecting the tNode with the tag [Exit] closes the window.
    WriteFile(dir, "koniec.tree", "[A] A|iShow|tTopic:#\n[Exit] Koniec|iShow|tNode:#\n");
    DispatchNode("K|iShow|tTopic:" + book);
    ASSERT_EQ(NodeCount(), 2);
    Select(1);
    EXPECT_FALSE(form->isVisible());
}

} // namespace

namespace {

TEST_F(FormMainTest, HeadLineNamingPictureFileShowsThatPicture)
{
    QTemporaryDir dir;
    // The picture always fills the panel, so that a larger one is scaled down into it.
    struct Case { QSize size; int panel; bool fills; };
    // A 184-high picture gets a 186-high panel, while 185 and 400 both get 185. Picture() reports
    // the file's own size in every case.
    const Case cases[] = {
        {{100, 184}, 186, true},
        {{300, 185}, 185, true},
        {{900, 400}, 185, true},
    };
    for (const auto& c : cases) {
        const QString picture = dir.filePath(QStringLiteral("obr%1.png").arg(c.size.height()));
        QImage image(c.size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(picture));
        // This head line names a picture file path after the colon instead of a picture number.
        const std::string book = WriteFile(dir, "obr.txt", QByteArray("[P]\tObrázok:") + picture.toUtf8() + "\ntext\n");
        // FileName is cleared so that the rewritten file, which keeps the same name, is read again
        // rather than treated as already open.
        MainDocument.FileName.clear();
        form->OpenTopicFile(book);
        EXPECT_TRUE(form->pnlAppendix->isVisible());
        EXPECT_EQ(form->imgAppendix->Picture().size(), c.size);
        EXPECT_EQ(form->pnlAppendix->height(), c.panel) << c.size.height();
        EXPECT_EQ(form->imgAppendix->FillsParent(), c.fills) << c.size.height();
    }
}

TEST_F(FormMainTest, PictureNumbersOutsideTheListHideTheAppendix)
{
    QTemporaryDir dir;
    // Zero, a negative number, 20 (past the 19 pictures), a word, a number followed by letters,
    // and nothing at all each hide the panel with no message, and the title before the colon is
    // kept.
    for (const char* number : {"0", "-3", "20", "sedem", "7x", ""}) {
        const std::string book = WriteFile(dir, "cisla.txt", QByteArray("[P]\tČíslo:") + number + "\ntext\n");
        MainDocument.FileName.clear();
        form->OpenTopicFile(book);
        EXPECT_FALSE(form->pnlAppendix->isVisible()) << number;
        EXPECT_EQ(form->lblTopicTitle->text(), QStringLiteral("Číslo"));
    }
    EXPECT_TRUE(messages.Messages.empty());
}

} // namespace

namespace {

// Walking the whole tree with the keyboard shows every topic with its title and appendix.
TEST_F(FormMainTest, KeyboardWalkShowsEveryTopicWithTitleAndAppendix)
{
    // With every node expanded, Down steps through all nodes in index order, from Home to the last
    // one.
    for (int i = 0; i < NodeCount(); ++i)
        TreeSetExpanded(*form->tvCntText, i, true);
    QTest::keyClick(form->tvCntText, Qt::Key_Home);
    std::set<std::string> shown;
    for (int step = 0; step < NodeCount(); ++step) {
        const int node = TreeSelectedIndex(*form->tvCntText);
        // The link is read from the data tree, because the text tree holds only captions.
        const TLink link = ParseLink(TreeNodeText(*form->tvCntData, node));
        if (link.NodeType == tTopic && !link.Tag.empty()) {
            EXPECT_EQ(MainDocument.Topic.Tag, link.Tag) << node;
            EXPECT_EQ(Title().toStdString(), TopicLink.Caption) << node;
            EXPECT_FALSE(Title().isEmpty()) << node;
            // The panel shows when the topic head names a picture, and for [Title], which shows
            // the title picture.
            EXPECT_EQ(form->pnlAppendix->isVisible(), !TopicLink.Target.empty() || link.Tag == "[Title]") << link.Tag;
            shown.insert(link.Tag);
        }
        QTest::keyClick(form->tvCntText, Qt::Key_Down);
    }
    EXPECT_EQ(TreeSelectedIndex(*form->tvCntText), NodeCount() - 1);
    // 26 distinct tags are shown, while the embedded tree has 27 topic nodes.
    EXPECT_EQ(shown.size(), 26u) << "every tagged topic node";
    EXPECT_TRUE(messages.Messages.empty());
}

} // namespace

#include "platform/progress.h"

namespace {

// Counts the paint events of the watched object and passes every event on unchanged.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(FormMainTest, LongReadShowsProgressAndKeepsRepainting)
{
    QTemporaryDir dir;
    QByteArray text = "[A]\tPrvá\n";
    for (int i = 0; i < 200'000; ++i)
        text += "riadok textu témy č. " + QByteArray::number(i) + "\n";
    const std::string book = WriteFile(dir, "dlha.txt", text);

    // SetThresholdMs returns the previous threshold, which is put back once the read is done.
    const int threshold = TProgress::SetThresholdMs(0);  // as if the read took long
    const int dialogs = TProgress::DialogsShown();
    PaintCounter counter;
    form->installEventFilter(&counter);
    // update() only schedules a paint, so a counted paint means events were processed while the
    // file was being read.
    form->update();
    form->OpenTopicFile(book);
    form->removeEventFilter(&counter);
    TProgress::SetThresholdMs(threshold);

    EXPECT_GT(TProgress::DialogsShown(), dialogs);
    EXPECT_GT(counter.paints, 0) << "the window repainted while the file was read";
    EXPECT_EQ(Title(), QStringLiteral("Prvá"));

    // Quick work shows nothing.
    const int before = TProgress::DialogsShown();
    MainDocument.FileName.clear();
    form->OpenTopicFile(WriteFile(dir, "kratka.txt", "[B]\tKrátka\n"));
    // The threshold has been restored, so a short read stays under it and shows no dialog.
    EXPECT_EQ(TProgress::DialogsShown(), before);
}

} // namespace
