/*
 * Tests the case-insensitive search in a memo and the letter-table upper-casing it relies on.
 * SourceMemo turns wrapping off, so positions are plain character offsets. A start position of -1
 * continues from just after the current caret, and an explicit start is itself searched. The
 * search wraps past the end to the text's start. A match becomes the selection; a miss leaves an
 * empty selection at the caret.
 */
#include "browser/anchor_search.h"

#include <gtest/gtest.h>

namespace {

struct SourceMemo : TMemo {
    explicit SourceMemo(const QString& text)
    {
        setLineWrapMode(QPlainTextEdit::NoWrap);
        MemoSetText(*this, text);
    }
};

TEST(FindInMemo, FindsNextOccurrenceAndWrapsAround)
{
    SourceMemo memo(QStringLiteral("Žula a čadič.\nŽULA pri Čadiči\nkoniec žula"));
    // Offsets worked out from the text: "Žula a čadič.\n" is 14 characters and "ŽULA pri Čadiči\n"
    // is 16, so "koniec " begins at 30 and the last "žula" at 37. The caret starts at 0, so the
    // first search skips position 0 and the fourth one wraps.
    const int first = 0, second = 14, third = 37;
    int expected[] = {second, third, first, second};
    for (const int position : expected) {
        ASSERT_TRUE(FindInMemo(memo, "žula", -1));
        EXPECT_EQ(MemoSelStart(memo), position);
        EXPECT_EQ(MemoSelLength(memo), 4);
    }
}

TEST(FindInMemo, IgnoresCaseOfAccentedLetters)
{
    // "ĽUBIETOVÁ" starts at 3 and is 9 characters long, so " yy " ends at 16, where the lower-case
    // word starts.
    SourceMemo memo(QStringLiteral("xx ĽUBIETOVÁ yy ľubietová"));
    ASSERT_TRUE(FindInMemo(memo, "Ľubietová", 0));
    EXPECT_EQ(MemoSelStart(memo), 3);
    ASSERT_TRUE(FindInMemo(memo, "ĽUBIETOVÁ", -1));
    EXPECT_EQ(MemoSelStart(memo), 16);
    EXPECT_EQ(MemoSelText(memo), QStringLiteral("ľubietová"));
}

TEST(FindInMemo, StartPositionIsIncluded)
{
    SourceMemo memo(QStringLiteral("abc abc"));
    ASSERT_TRUE(FindInMemo(memo, "abc", 4));
    EXPECT_EQ(MemoSelStart(memo), 4);
}

TEST(FindInMemo, OnlyAtTextStartIsFoundByWrapping)
{
    SourceMemo memo(QStringLiteral("kremeň a iné"));
    MemoSetSelStart(memo, 6);
    // The caret is at 6, past the only match, so the match at 0 is reached only by wrapping
    // around.
    ASSERT_TRUE(FindInMemo(memo, "KREMEŇ", -1));
    EXPECT_EQ(MemoSelStart(memo), 0);
}

TEST(FindInMemo, NotFoundKeepsCaretWithEmptySelection)
{
    SourceMemo memo(QStringLiteral("galenit sfalerit"));
    MemoSetSelStart(memo, 3);
    MemoSetSelLength(memo, 2);
    EXPECT_FALSE(FindInMemo(memo, "zlato", -1));
    EXPECT_EQ(MemoSelStart(memo), 3);
    EXPECT_EQ(MemoSelLength(memo), 0);
    // An empty phrase returns false rather than matching at the caret.
    EXPECT_FALSE(FindInMemo(memo, "", -1)) << "an empty phrase is never found";
}

TEST(UpperText, FoldsTheTablesAndAsciiOnly)
{
    // Every accented letter in the input must map through the tables to produce UpperLetters
    // exactly.
    EXPECT_EQ(UpperText(QStringLiteral("áäąčćďéěęíĺľłňńóôöőŕřšśťúůüűýžźż"), LowerLetters, UpperLetters),
              QString::fromStdString(UpperLetters));
    // ASCII letters are upper-cased; ß and ñ are in neither table and stay as they are.
    EXPECT_EQ(UpperText(QStringLiteral("abc xyz ß ñ"), LowerLetters, UpperLetters), QStringLiteral("ABC XYZ ß ñ"));
}

} // namespace

namespace {

TEST(FindInMemo, KeepsNoBreakSpacesOfTheText)
{
    // The first "7,5 g" uses a plain space and the second a U+00A0. Counting "hustota 7,5 g/cm³ a
    // " gives 20 for the second.
    SourceMemo memo(QStringLiteral("hustota 7,5 g/cm³ a 7,5\u00A0g/cm³"));
    // The phrase is UTF-8, so "\xC2\xA0" is U+00A0. Only the second occurrence may match, because
    // a plain space and a no-break space are different characters.
    ASSERT_TRUE(FindInMemo(memo, "7,5\xC2\xA0g", 0));
    EXPECT_EQ(MemoSelStart(memo), 20);
    // The search must not change the text's no-break space into a plain space.
    EXPECT_EQ(MemoWholeText(memo).count(QChar(0x00A0)), 1);
}

} // namespace
