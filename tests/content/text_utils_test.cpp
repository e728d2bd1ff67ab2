/*
 * Tests byte-string helpers from text_utils and, in the second namespace, TopicListItem. SplitAt
 * returns the text before the first separator and leaves the rest after it in its argument.
 * TrimLeftSet also reports a count that is one short when the whole string is removed. ReplaceAll
 * makes a single left-to-right pass. ReadWholeNumber accepts only an optional sign and decimal
 * digits that fit in 32 bits. TopicListItem turns a "[tag]" head line into a list entry, or gives
 * nothing.
 */
#include "content/text_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(SplitAt, ReturnsTextBeforeFirstSeparatorAndKeepsRest)
{
    struct Case { std::string text, separator, before, rest; };
    const Case cases[] = {
        {"a:b:c", ":", "a", "b:c"},
        {"abc", ":", "abc", ""},
        {":x", ":", "", "x"},
        {"x:", ":", "x", ""},
        {"ab::cd::", "::", "ab", "cd::"},
        {"", ":", "", ""},
        {"abc", "", "abc", ""},
        {"Štiavnica|tNode", "|", "Štiavnica", "tNode"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(SplitAt(c.separator, text), c.before) << c.text;
        EXPECT_EQ(text, c.rest) << c.text;
    }
}

TEST(TrimLeftSet, CountsRemovedBytesExceptTheLastOne)
{
    struct Case { std::string text, set, result; int count; };
    const Case cases[] = {
        {"  ab", " ", "ab", 2},
        {"\t x", " \t", "x", 2},
        {"x  ", " ", "x  ", 0},
        {"   ", " ", "", 2},  // the last remaining byte is removed but not counted
        {" ", " ", "", 0},
        {"", " ", "", 0},
        {"<(word", "<(", "word", 2},
        {"((", "(", "", 1},
    };
    for (const auto& c : cases) {
        // Starts at -99, so a row with count 0 shows the function wrote the count.
        int count = -99;
        EXPECT_EQ(TrimLeftSet(c.text, c.set, count), c.result) << '"' << c.text << '"';
        EXPECT_EQ(count, c.count) << '"' << c.text << '"';
    }
}

TEST(TrimRightAndSpaces, RemoveOnlyTheGivenCharacters)
{
    EXPECT_EQ(TrimRightSet("ab .>", ".> "), "ab");
    EXPECT_EQ(TrimRightSet("...", "."), "");
    EXPECT_EQ(TrimRightSet("", "."), "");
    // TrimLeftSpaces and TrimRightSpaces remove spaces only and stop at a tab.
    EXPECT_EQ(TrimLeftSpaces("  \t a "), "\t a ");
    EXPECT_EQ(TrimLeftSpaces("\t a"), "\t a");
    EXPECT_EQ(TrimRightSpaces(" a\t  "), " a\t");
    EXPECT_EQ(TrimRightSpaces("    "), "");
}

TEST(ReplaceAll, ScansLeftToRightWithoutRescanningInsertedText)
{
    struct Case { std::string text, old, replacement, result; };
    const Case cases[] = {
        {"http#3A//a#3A", "#3A", ":", "http://a:"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "a", "aa"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"},
        {"xx", "xx", "", ""},
        {"##3A", "#3A", ":", "#:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceAll(c.text, c.old, c.replacement), c.result) << c.text;
}

TEST(AsciiUpper, FoldsOnlyAsciiLetters)
{
    EXPECT_EQ(AsciiUpper("http://x-Y_z09"), "HTTP://X-Y_Z09");
    // Bytes of multi-byte UTF-8 letters are left alone, so only the ASCII 'c' and 'a' change.
    EXPECT_EQ(AsciiUpper("čaša"), "čAšA");
}

TEST(ReadWholeNumber, AcceptsSignAndDigitsWithin32Bits)
{
    struct Case { std::string text; std::optional<int32_t> value; };
    const Case cases[] = {
        {"0", 0}, {"-1", -1}, {"+12", 12}, {"007", 7},
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"", std::nullopt}, {"-", std::nullopt}, {"+", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"0x10", std::nullopt}, {"$10", std::nullopt}, {"1e3", std::nullopt}, {"--1", std::nullopt}, {"1.0", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

} // namespace

#include "content/topic_text.h"

namespace {

TEST(TopicListItem, HeadLinesGiveTagAndTitle)
{
    struct Case { const char* line; std::optional<std::string> item; };
    const Case cases[] = {
        {"[BS 01]\tGalenit – Banská Štiavnica:1", "[BS 01]   Galenit – Banská Štiavnica"},
        {"[Banictvo]\t\tBanské mestá", "[Banictvo]   Banské mestá"},
        {"[Cena]", "[Cena]   "},
        {"[---]\tÚvod", std::nullopt},
        {"[-", std::nullopt},
        {"[bez konca", std::nullopt},
        {" [Odsadená]\tNie", std::nullopt},
        {"", std::nullopt},
        {"[a:b]", "   [a"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TopicListItem(c.line), c.item) << c.line;
}

} // namespace
