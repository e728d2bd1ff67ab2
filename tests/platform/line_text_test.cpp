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
    QStringLiteral("ááááááááááááááááááááá\nžžžžž😀žžžžžžžžžž\n") + QString(40, u'x') + QStringLiteral("\n€"),
};

TEST(LineText, AnswersAsTheTextItself)
{
    for (const QString& text : Texts) {
        SCOPED_TRACE(text.toStdString());
        const TLineText index = TLineText::FromText(text);
        const QStringList lines = text.split(u'\n');
        ASSERT_EQ(index.LineCount(), lines.size());
        EXPECT_EQ(index.Length(), text.size());
        EXPECT_EQ(index.Whole(), text);
        qsizetype start = 0;
        for (int i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(index.Line(i), lines[i]) << i;
            EXPECT_EQ(index.LineStart(i), start) << i;
            EXPECT_EQ(index.LineLength(i), lines[i].size()) << i;
            EXPECT_EQ(index.LineBeginsWith(i, u'['), lines[i].startsWith(u'[')) << i;
            EXPECT_EQ(index.LineBeginsWith(i, QChar(0xFEFF)), lines[i].startsWith(QChar(0xFEFF))) << i;
            for (qsizetype p = start; p <= start + lines[i].size(); ++p)
                EXPECT_EQ(index.LineOf(p), i) << p;
            start += lines[i].size() + 1;
        }
        for (qsizetype p = 0; p <= text.size() + 1; ++p)
            for (const qsizetype n : {0, 1, 2, 5, 100})
                EXPECT_EQ(index.Mid(p, n), text.mid(p, n)) << p << " " << n;
        EXPECT_EQ(index.Line(-1), QString());
        EXPECT_EQ(index.Line(index.LineCount()), QString());
    }
}

TEST(LineText, FoldedSearchFindsWhatTheFoldedTextHolds)
{
    TCharMap upper;
    upper.Map.resize(0x180);
    for (size_t c = 0; c < upper.Map.size(); ++c)
        upper.Map[c] = static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    upper.Map[u'á'] = u'Á';
    upper.Map[u'ž'] = u'Ž';
    upper.Map[u'č'] = u'Č';
    TCharMap lengthening = upper;  // x becomes a two-byte letter: searched the other way
    lengthening.Map['x'] = u'Ž';
    const QString needles[] = {QStringLiteral("Á"), QStringLiteral("ŽŽ"), QStringLiteral("😀"), QStringLiteral("\n"),
                               QStringLiteral("BS 01]"), QStringLiteral("ŽXŽ"), QStringLiteral("nič")};
    for (const TCharMap* fold : {&upper, &lengthening}) {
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
