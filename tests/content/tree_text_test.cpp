/*
 * Checks that SplitLines breaks text at LF, CR and CRLF, and that ParseTreeText turns indented
 * lines into items that each carry a depth, stopping with an error at a bad indent. It also checks
 * that HasChildren looks only at the item that follows. The parse cases run as one parameterized
 * suite, with each test named by its case's name. Each case compares the items kept before any
 * error, and the error's line when there is one.
 */
#include "content/tree_text.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a TTreeItem as {depth, "text"} when a comparison of item vectors fails.
void PrintTo(const TTreeItem& item, std::ostream* os)
{
    *os << "{" << item.Depth << ", \"" << item.Text << "\"}";
}

namespace {

TEST(SplitLines, AcceptsEveryLineEnd)
{
    // A final line end adds no empty line, but every other line end does: "a\n\nb\n" gives three
    // lines, and a lone "\n" gives one empty line.
    struct Case { std::string text; std::vector<std::string_view> lines; };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\n", {""}},
        {"a\n\r", {"a", ""}},  // LF then CR: two line ends
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
}

struct TreeCase {
    const char* name;
    std::string text;
    std::vector<TTreeItem> items;
    std::size_t errorLine;  // 0: no error
};

void PrintTo(const TreeCase& c, std::ostream* os) { *os << c.name; }

class ParseTreeTextTest : public testing::TestWithParam<TreeCase> {};

TEST_P(ParseTreeTextTest, FollowsDepthRules)
{
    const TTreeText tree = ParseTreeText(GetParam().text);
    EXPECT_EQ(tree.Items, GetParam().items);
    if (GetParam().errorLine == 0) {
        // gtest evaluates the streamed message only when the check fails, so Error->Message is
        // read only when Error is set.
        EXPECT_FALSE(tree.Error) << tree.Error->Message;
    } else {
        // ASSERT stops here when Error is missing, so the lines below never dereference an empty
        // Error.
        ASSERT_TRUE(tree.Error);
        EXPECT_EQ(tree.Error->Line, GetParam().errorLine);
        EXPECT_FALSE(tree.Error->Message.empty());
    }
}

const TreeCase TreeCases[] = {
    {"Empty", "", {}, 0},
    {"SiblingsChildrenAndWayBack", "A\n\tB\n\t\tC\n\tD\nE\n",
     {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 1}, {"E", 0}}, 0},
    {"UpSeveralLevelsAtOnce", "A\n B\n  C\n   D\nE", {{"A", 0}, {"B", 1}, {"C", 2}, {"D", 3}, {"E", 0}}, 0},
    {"TabAndSpaceCountAlike", "A\n\tB\n C\n \tD\n\t E", {{"A", 0}, {"B", 1}, {"C", 1}, {"D", 2}, {"E", 2}}, 0},
    {"IndentedFirstLineIsTopLevel", "\t\tA\n\tB", {{"A", 0}, {"B", 1}}, 0},
    {"FirstTwoLinesIndentedTwice", "  A\n  B", {{"A", 0}}, 2},
    {"JumpOfTwoLevels", "A\n\tB\n\t\t\tC\nD", {{"A", 0}, {"B", 1}}, 3},
    {"BlankLineIsTopLevelNode", "A\n\n\tB", {{"A", 0}, {"", 0}, {"B", 1}}, 0},
    {"BlanksOnlyLineHasDepthAndEmptyText", "A\n\t", {{"A", 0}, {"", 1}}, 0},
    {"CrLfAndCrLineEnds", "A\r\n\tB\r\tC\r\n", {{"A", 0}, {"B", 1}, {"C", 1}}, 0},
    {"NestingAtTheDeepestAllowed", [] {
         // Builds MaxTreeDepth+2 lines, each one tab deeper than the last. Only the last, at depth
         // MaxTreeDepth+1, is rejected, so the expected error line is MaxTreeDepth+2 (counted from
         // 1).
         std::string text;
         for (int depth = 0; depth <= MaxTreeDepth + 1; ++depth)
             text += std::string(static_cast<size_t>(depth), '\t') + "x\n";
         return text;
     }(),
     [] {
         // The kept items stop at depth MaxTreeDepth, the last depth the parser accepts.
         std::vector<TTreeItem> items;
         for (int depth = 0; depth <= MaxTreeDepth; ++depth)
             items.push_back({"x", depth});
         return items;
     }(),
     static_cast<size_t>(MaxTreeDepth) + 2},
    {"TrailingBlanksOfLineKept", "A \t|iShow|tTopic:#", {{"A \t|iShow|tTopic:#", 0}}, 0},
};

// Names each test after its case's name field.
INSTANTIATE_TEST_SUITE_P(Texts, ParseTreeTextTest, testing::ValuesIn(TreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HasChildren, LooksAtTheNextNode)
{
    // For "A\n\tB\nC", item 0 has children because the next item is deeper. Item 1 is followed by
    // C at depth 0, and item 2 has no next item.
    const TTreeItems items = ParseTreeText("A\n\tB\nC").Items;
    EXPECT_TRUE(HasChildren(items, 0));
    EXPECT_FALSE(HasChildren(items, 1));
    EXPECT_FALSE(HasChildren(items, 2));
}

} // namespace
