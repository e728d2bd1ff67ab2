// Bad files and unsafe targets on a real main window: each ends with a reader that still
// works, trees that still correspond node for node, and a clear message where one is due.
#include "app/form_main.h"
#include "browser/browser.h"
#include "content/link.h"
#include "docs/topic_file.h"
#include "support/test_support.h"
#include "view/dispatcher.h"
#include "view/topic_document.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr int FirstItem = 5;  // [BS 01] in the embedded tree
// A head line with a tab-separated caption and one body line; FromFile is that body line.
const QByteArray GoodTopic = "[BS 01]\tZo súboru\nText zo súboru\n";

struct BadInput {
    const char* name;
    // Writes the input into the folder and returns the line to dispatch.
    std::function<std::string(QTemporaryDir&)> prepare;
    const char* message;      // a part of the message the user must see; nullptr: no message
    const char* topicAfter;   // what [BS 01] shows afterwards: the file's text, or the embedded one
    int nodesAfter;           // nodes of the content tree afterwards
};

// A tTopic link line whose target is the path and whose part after '#' is the [BS 01] tag.
std::string TopicNode(const std::string& path) { return "Súbor|iShow|tTopic:" + path + "#[BS 01]"; }

std::string WriteBook(QTemporaryDir& dir, const QByteArray& bytes, const char* name = "kniha.txt")
{
    return WriteFile(dir, name, bytes);
}

// Writes a tree file beside a good topic file, so each tree case also loads a working topic and
// only the tree can fail.
std::string WithTree(QTemporaryDir& dir, const QByteArray& tree)
{
    WriteFile(dir, "strom.tree", tree);
    return TopicNode(WriteBook(dir, GoodTopic, "strom.txt"));
}

// A marker compared by pointer, never by text: the topic must show as it does from the embedded
// source.
const char* const Embedded = "embedded";
const char* const FromFile = "Text zo súboru\n";

const BadInput Inputs[] = {
    {"empty topic file", [](QTemporaryDir& d) { return TopicNode(WriteBook(d, "")); }, nullptr, "", 40},
    {"binary with NUL bytes",
     [](QTemporaryDir& d) {
         QByteArray bytes = GoodTopic;
         // Adds every byte value four times over, NUL included, after a good topic.
         for (int i = 0; i < 1024; ++i)
             bytes.append(static_cast<char>(i % 256));
         return TopicNode(WriteBook(d, bytes));
     },
     nullptr, nullptr, 40},
    {"invalid UTF-8", [](QTemporaryDir& d) { return TopicNode(WriteBook(d, "[BS 01]\tZlé\nKoniec \xC3\x28 \xFF\n")); },
     nullptr, "Koniec Ă( ˙\n", 40},
    {"UTF-16 LE with mark",
     [](QTemporaryDir& d) { return TopicNode(WriteBook(d, QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"[BS 01]\tZo súboru\r\nText zo súboru\r\n"), 35 * 2))); },
     nullptr, FromFile, 40},
    {"UTF-16 BE with mark",
     [](QTemporaryDir& d) {
         QByteArray bytes("\xFE\xFF", 2);
         // Writes each UTF-16 unit high byte first, after the big-endian mark.
         for (const QChar c : QString::fromUtf8(GoodTopic))
             bytes.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xFF));
         return TopicNode(WriteBook(d, bytes));
     },
     nullptr, FromFile, 40},
    {"mixed line ends", [](QTemporaryDir& d) { return TopicNode(WriteBook(d, "[BS 01]\tZ\r\nText zo súboru\r\rdva\n[X]\tX\rY")); },
     nullptr, "Text zo súboru\n\ndva\n", 40},
    {"one line of 20 MB", [](QTemporaryDir& d) { return TopicNode(WriteBook(d, GoodTopic + QByteArray(20'000'000, 'x') + "\n")); },
     "riadok 3", Embedded, 40},
    {"200 MB of text",
     [](QTemporaryDir& d) {
         QFile file(d.filePath("velka.txt"));
         file.open(QIODevice::WriteOnly);
         file.write(GoodTopic);
         // Extends the file to 209,715,200 bytes; the added bytes read as zeros.
         file.resize(200LL * 1024 * 1024);
         return TopicNode(file.fileName().toStdString());
     },
     "200 MB", Embedded, 40},
    {"folder named like a topic file",
     [](QTemporaryDir& d) {
         // A folder whose name ends in .txt: no message is expected, and the embedded text stays.
         QDir(d.path()).mkdir("priecinok.txt");
         return TopicNode(d.filePath("priecinok.txt").toStdString());
     },
     nullptr, Embedded, 40},
    {"file whose read fails",
     [](QTemporaryDir& d) {
         // A symbolic link to this process's memory file; the expected message names the link.
         QFile::link("/proc/self/mem", d.filePath("pamat.txt"));
         return TopicNode(d.filePath("pamat.txt").toStdString());
     },
     "pamat.txt", Embedded, 40},
    {"tree file with a depth jump", [](QTemporaryDir& d) { return WithTree(d, "[BS 01] A|iShow|tTopic:#\n\tB\n\t\t\tC\n"); },
     "strom.tree“, riadok 3", FromFile, 40},
    {"tree file whose first two lines are indented twice", [](QTemporaryDir& d) { return WithTree(d, "\t\tA\n\t\tB\n"); },
     "strom.tree“, riadok 2", FromFile, 40},
    {"tree file of 1,000,000 lines",
     [](QTemporaryDir& d) {
         QByteArray tree = "[BS 01] Prvý|iShow|tTopic:#\n";
         tree.reserve(20'000'000);
         // After the top-level first line, odd lines are indented once and even lines not at all.
         // Depth therefore changes by at most one, and all 1,000,000 lines become nodes.
         for (int i = 1; i < 1'000'000; ++i)
             tree.append(i % 2 ? "\tuzol|iShow|tTopic:#\n" : "uzol|iShow|tTopic:#\n");
         return WithTree(d, tree);
     },
     nullptr, FromFile, 1'000'000},
    {"tree file of 100,000 levels",
     [](QTemporaryDir& d) {
         QFile file(d.filePath("strom.tree"));
         file.open(QIODevice::WriteOnly);
         // Writes lines at levels 0, 1000, … 99,000, each a jump of 1000, then pads with zeros to
         // 104,857,600 bytes; the tree stays at 40 nodes.
         for (int level = 0; level < 100'000; level += 1000)
             file.write(QByteArray(level, '\t') + "A\n");
         file.resize(100LL * 1024 * 1024);
         file.close();
         return TopicNode(WriteBook(d, GoodTopic, "strom.txt"));
     },
     "strom.tree", FromFile, 40},
    {"tree file nested 2,000 levels deep",
     [](QTemporaryDir& d) {
         QByteArray tree;
         for (int level = 0; level < 2000; ++level)
             tree.append(QByteArray(level, '\t') + "A|iNode|tNode:#\n");
         return WithTree(d, tree);
     },
     "strom.tree“, riadok 1002", FromFile, 40},
    {"tree file with NUL bytes", [](QTemporaryDir& d) { return WithTree(d, QByteArray("[BS 01] A\0B|iShow|tTopic:#\n\tC\0\n", 30)); },
     nullptr, FromFile, 2},
    {"tree file with CR, LF and CRLF", [](QTemporaryDir& d) { return WithTree(d, "[BS 01] A|iShow|tTopic:#\r\tB\n\tC\r\n[X] D|iShow|tTopic:#"); },
     nullptr, FromFile, 4},
};

class BadInputTest : public testing::TestWithParam<BadInput> {};

// Lets gtest print the case name instead of the struct's bytes.
void PrintTo(const BadInput& input, std::ostream* os) { *os << input.name; }

TEST_P(BadInputTest, ReaderKeepsWorking)
{
    const BadInput& input = GetParam();
    MessageRecorder messages;
    TFormMain form;
    form.show();
    QApplication::processEvents();
    QTemporaryDir dir;
    const std::string line = input.prepare(dir);

    QElapsedTimer timer;
    timer.start();
    // RunGuarded runs the dispatch; the 5-second limit is scaled by CITAREN_TIME_FACTOR.
    RunGuarded([&] { DispatchNode(line); });
    EXPECT_LT(timer.elapsed(), 5000 * CITAREN_TIME_FACTOR) << "no hang";

    if (input.message) {
        ASSERT_EQ(messages.Messages.size(), 1u);
        EXPECT_NE(messages.Messages[0].find(input.message), std::string::npos) << messages.Messages[0];
    } else {
        // The streamed front() is evaluated only when the expectation fails, that is, only when
        // the list is not empty.
        EXPECT_TRUE(messages.Messages.empty()) << messages.Messages.front();
    }

    // Both trees must hold the same number of nodes, with the text tree showing each data node's
    // caption at the same depth.
    const TTreeItems data = TreeItems(*form.tvCntData), text = TreeItems(*form.tvCntText);
    ASSERT_EQ(data.size(), static_cast<size_t>(input.nodesAfter));
    ASSERT_EQ(text.size(), data.size());
    // A step of 1 + size / 1000 checks every node of 40 and every 1001st of 1,000,000, about a
    // thousand checks.
    for (size_t i = 0; i < data.size(); i += 1 + data.size() / 1000) {
        EXPECT_EQ(data[i].Depth, text[i].Depth) << i;
        EXPECT_EQ(ParseLink(data[i].Text).Caption, text[i].Text) << i;
    }
    EXPECT_TRUE(form.tvCntText->isVisible());

    // A topic node selected afterwards shows its topic.
    const int node = input.nodesAfter == 40 ? FirstItem : 0;
    TreeSelect(*form.tvCntText, node);
    const QString shown = MemoWholeText(*form.memTopic);
    if (input.topicAfter == Embedded) {
        EXPECT_EQ(form.lblTopicTitle->text(), QStringLiteral("Galenit – Banská Štiavnica"));
        EXPECT_TRUE(MainDocument.FileName.empty()) << "the document still holds the embedded text";
    } else if (input.topicAfter) {
        EXPECT_EQ(shown, QString::fromUtf8(input.topicAfter));
    }
    // The tag stays empty exactly when an empty topic was expected; a nullptr topicAfter expects a
    // found tag.
    EXPECT_EQ(MainDocument.Topic.Tag.empty(), input.topicAfter && *input.topicAfter == '\0');
}

// Replaces each non-alphanumeric character, so 'invalid UTF-8' becomes 'invalid_UTF_8'.
INSTANTIATE_TEST_SUITE_P(Files, BadInputTest, testing::ValuesIn(Inputs), [](const auto& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(BadInput, VanishedFileLeavesDocumentAsItWas)
{
    MessageRecorder messages;
    TFormMain form;
    QTemporaryDir dir;
    const std::string gone = dir.filePath("zmizol.txt").toStdString();
    std::string encoding = "unchanged";
    const QString before = MemoWholeText(*form.memText);
    // A load that fails throws and leaves the memo's text as it was.
    EXPECT_THROW(LoadTextFile(*form.memText, gone, encoding), std::exception);
    EXPECT_EQ(MemoWholeText(*form.memText), before);

    // The document reader instead reports the missing file once and keeps FileName empty.
    ReadDocumentFile(MainDocument, gone);
    ASSERT_EQ(messages.Messages.size(), 1u);
    EXPECT_EQ(messages.Messages[0], "Súbor nenašiel");
    EXPECT_TRUE(MainDocument.FileName.empty());
}

TEST(BadInput, ShellTargetsReachTheOpenerAsOneArgument)
{
    TFormMain form;
    for (const char* target : {"súbor s medzerami.pdf", "it's \"quoted\".pdf", "a;b.pdf", "$(touch pwned).pdf",
                               "`touch pwned`.pdf", "-n.pdf", "--help"}) {
        RecordingOpener opener;
        DispatchNode(std::string("Cieľ|iShow|tFile:") + target);
        const auto calls = opener.Calls();
        ASSERT_EQ(calls.size(), 1u) << target;
        const QString expected = QString::fromUtf8(target);
        // The entries after the first must be exactly the target. A target beginning with '-' gets
        // './' put in front, so it cannot be read as an option.
        EXPECT_EQ(calls[0].mid(1), QStringList{expected.startsWith(u'-') ? "./" + expected : expected}) << target;
    }
    // No target ran as a command: no file named pwned appears in the working directory.
    EXPECT_FALSE(QFile::exists("pwned"));
}

TEST(BadInput, DeepestAllowedTreeIsSafeToWalk)
{
    TFormMain form;
    form.show();
    TTreeItems deep;
    // Builds MaxTreeDepth + 1 expanded nodes, each one level deeper, from depth 0 to MaxTreeDepth.
    for (int level = 0; level <= MaxTreeDepth; ++level)
        deep.push_back({"[BS 01] Hĺbka|iShow|tTopic:#", level, true});
    TreeSetItems(*form.tvCntData, deep);
    CopyTreeWithCaptions(*form.tvCntText, TreeItems(*form.tvCntData));
    ASSERT_EQ(TreeNodeCount(*form.tvCntText), MaxTreeDepth + 1);
    // Selecting the deepest node and expanding every level must leave the selection on that node.
    TreeSelect(*form.tvCntText, MaxTreeDepth);
    form.tvCntText->expandAll();
    QApplication::processEvents();
    EXPECT_EQ(TreeSelectedIndex(*form.tvCntText), MaxTreeDepth);
    // The title label must match the one the embedded [BS 01] topic shows in the cases above.
    EXPECT_EQ(form.lblTopicTitle->text(), QStringLiteral("Galenit – Banská Štiavnica"));
}

} // namespace
