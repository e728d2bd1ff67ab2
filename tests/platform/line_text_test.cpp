/*
 * Checks TLineText, an index over a QString's lines, against answers worked out from the QString
 * itself: line count, line starts and lengths, substrings, and lines that begin with '['. It also
 * checks folded search through a TCharMap. Small texts put characters across sixteen-byte block
 * edges, and a text of over 1.5 million characters covers indexing in two halves. Three character
 * maps make FindFolded search the other way.
 */
#include "platform/line_text.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Texts whose lines, characters and sixteen-byte blocks fall in awkward places: multi-byte
// letters and four-byte characters (two UTF-16 characters) across block edges, empty lines,
// leading marks.
const QString Texts[] = {
    QString(),
    QStringLiteral("a"),
    QStringLiteral("\n"),
    QStringLiteral("a\nb\n"),
    QStringLiteral("Ľubietová – čšž\n\n[BS 01]\tGalenit:1\nkremeň"),
    QStringLiteral("0123456789abcd😀ef\n😀😀😀😀😀😀😀😀\n012345678901234\n😀"),
    QStringLiteral("\uFEFF\uFEFFx\n\uFEFF"),
    QStringLiteral("[x]\n[y\n012345678901234\n[z]\n["),
    QStringLiteral("ááááááááááááááááááááá\nžžžžž😀žžžžžžžžžž\n") + QString(40, u'x') + QStringLiteral("\n€"),
};

TEST(LineText, AnswersAsTheTextItself)
{
    for (const QString& text : Texts) {
        SCOPED_TRACE(text.toStdString());
        const TLineText index = TLineText::FromText(text);
        // QString::split gives one more part than there are line ends, so "" has one empty line
        // and "a\nb\n" has three; LineCount must match that.
        const QStringList lines = text.split(u'\n');
        ASSERT_EQ(index.LineCount(), lines.size());
        EXPECT_EQ(index.Length(), text.size());
        EXPECT_EQ(index.Whole(), text);
        std::vector<std::uint32_t> bracketLines;
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(u'['))
                bracketLines.push_back(static_cast<std::uint32_t>(i));
        EXPECT_EQ(index.BracketLines(), bracketLines);
        qsizetype start = 0;
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(index.Line(i), lines[i]) << i;
            EXPECT_EQ(index.LineStart(i), start) << i;
            EXPECT_EQ(index.LineLength(i), lines[i].size()) << i;
            EXPECT_EQ(index.LineBeginsWith(i, u'['), lines[i].startsWith(u'[')) << i;
            // Lines can begin with one or more U+FEFF marks, so LineBeginsWith is checked for that
            // character too.
            EXPECT_EQ(index.LineBeginsWith(i, QChar(0xFEFF)), lines[i].startsWith(QChar(0xFEFF))) << i;
            for (qsizetype p = start; p <= start + lines[i].size(); ++p)
                EXPECT_EQ(index.LineOf(p), i) << p;
            start += lines[i].size() + 1;
        }
        // Positions run up to one past the end and lengths up to 100, so Mid must clip exactly as
        // QString::mid does.
        for (qsizetype p = 0; p <= text.size() + 1; ++p)
            for (const qsizetype n : {0, 1, 2, 5, 100})
                EXPECT_EQ(index.Mid(p, n), text.mid(p, n)) << p << " " << n;
        // Line numbers out of range give an empty string on both sides.
        EXPECT_EQ(index.Line(-1), QString());
        EXPECT_EQ(index.Line(index.LineCount()), QString());
    }
}

// ASCII letters and a few of the accented ones upper-cased, as a search would fold them.
TCharMap UpperMap()
{
    // The map has 0x180 entries, indexed by UTF-16 code unit. Each entry maps to itself, except
    // a–z, which map to A–Z, and the five accented letters set below.
    TCharMap upper;
    upper.Map.resize(0x180);
    for (size_t c = 0; c < upper.Map.size(); ++c)
        upper.Map[c] = static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    upper.Map[u'á'] = u'Á';
    upper.Map[u'ž'] = u'Ž';
    upper.Map[u'č'] = u'Č';
    upper.Map[u'š'] = u'Š';
    upper.Map[u'ň'] = u'Ň';
    return upper;
}

// Past a megabyte the text is indexed in two halves at once; the seam must not show.
TEST(LineText, LargeTextAnswersAsTheTextItself)
{
    // The pieces give a head line, multi-byte letters with an emoji, an empty line, a lone "[" and
    // a 70-character line. One line in seven gets "á" before its newline (whenever i%7 is 0).
    const QString pieces[] = {QStringLiteral("[BS 01]\tGalenit:1"), QStringLiteral("kremeň čšž 😀"), QString(),
                              QStringLiteral("["), QString(70, u'x')};
    QString text;
    for (int i = 0; text.size() < 1'500'000; ++i)
        text += pieces[i % 5] + (i % 7 ? QStringLiteral("\n") : QStringLiteral("á\n"));
    // The last line has no newline, so "[koniec]" is the last line and FirstLineStartingWith must
    // return its index.
    text += QStringLiteral("[koniec]");
    const TLineText index = TLineText::FromText(text);
    const QStringList lines = text.split(u'\n');
    ASSERT_EQ(index.LineCount(), lines.size());
    EXPECT_EQ(index.Length(), text.size());
    std::vector<std::uint32_t> bracketLines;
    qsizetype start = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(u'['))
            bracketLines.push_back(static_cast<std::uint32_t>(i));
        // ASSERT stops at the first wrong line, so a mismatch at the seam is reported once instead
        // of on every line after it.
        ASSERT_EQ(index.LineStart(i), start) << i;
        ASSERT_EQ(index.Line(i), lines[i]) << i;
        start += lines[i].size() + 1;
    }
    EXPECT_EQ(index.BracketLines(), bracketLines);
    EXPECT_EQ(index.FirstLineStartingWith(QStringLiteral("[koniec]")), lines.size() - 1);

    // Every occurrence, found one after another in the folded text, seam included.
    const TCharMap upper = UpperMap();
    const QString folded = upper.Applied(text);
    // "EŇ ČŠŽ" comes from folding "kremeň čšž". "XÁ\n[" crosses a line end: when a 70-x line gets
    // its "á" (i%5 is 4 and i%7 is 0), the next piece starts with "[".
    for (const QString& needle : {QStringLiteral("EŇ ČŠŽ"), QStringLiteral("XÁ\n[")}) {
        qsizetype expected = -1, found = -1;
        int occurrences = 0;
        // Both searches restart one past their previous hit, so every occurrence is compared in
        // order. The loop ends when both return -1.
        do {
            expected = folded.indexOf(needle, expected + 1);
            found = index.FindFolded(needle, found + 1, upper);
            ASSERT_EQ(found, expected) << needle.toStdString() << " #" << occurrences;
            ++occurrences;
        } while (found >= 0);
        // Over a thousand matches shows the loop walked through many occurrences instead of
        // stopping early.
        EXPECT_GT(occurrences, 1000);
    }
}

TEST(LineText, FoldedSearchFindsWhatTheFoldedTextHolds)
{
    const TCharMap upper = UpperMap();
    TCharMap lengthening = upper;  // x becomes a two-byte letter: searched the other way
    // 'x' is one byte in UTF-8, but Ž takes two.
    lengthening.Map['x'] = u'Ž';
    TCharMap crowded = upper;  // so many characters become X that it is searched the other way
    // Six digits also fold to X, which makes X very common in the folded texts.
    for (const char c : {'0', '1', '2', '3', '4', '5'})
        crowded.Map[static_cast<size_t>(c)] = u'X';
    const QString needles[] = {QStringLiteral("Á"), QStringLiteral("ŽŽ"), QStringLiteral("😀"), QStringLiteral("\n"),
                               QStringLiteral("BS 01]"), QStringLiteral("ŽXŽ"), QStringLiteral("nič"), QStringLiteral("XX"),
                               QStringLiteral("X")};
    // For each map, text and needle, and every start up to one past the end, FindFolded must give
    // what indexOf gives on the fully folded copy.
    for (const TCharMap* fold : {&upper, static_cast<const TCharMap*>(&lengthening), static_cast<const TCharMap*>(&crowded)}) {
        for (const QString& text : Texts) {
            const TLineText index = TLineText::FromText(text);
            const QString folded = fold->Applied(text);
            for (const QString& needle : needles)
                for (qsizetype from = 0; from <= text.size() + 1; ++from)
                    EXPECT_EQ(index.FindFolded(needle, from, *fold), folded.indexOf(needle, from))
                        << text.toStdString() << " / " << needle.toStdString() << " from " << from;
        }
    }
}

TEST(LineText, FindsTheFirstLongLine)
{
    const TLineText index = TLineText::FromText(QStringLiteral("abc\nčšžčš\n😀😀😀\nab"));
    EXPECT_EQ(index.FirstLineLongerThan(10), -1);
    EXPECT_EQ(index.FirstLineLongerThan(5), 2);  // four-byte characters count twice
    EXPECT_EQ(index.FirstLineLongerThan(3), 1);
    EXPECT_EQ(index.FirstLineLongerThan(1), 0);
}

} // namespace
