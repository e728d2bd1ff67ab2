/*
 * Checks a TMemo whose text is held apart from the widget: reading lines, setting the caret and
 * selection by line and column, and clamping. It then checks that attaching it gives a document
 * with the same lines and selection.
 */
#include "platform/memo.h"

#include <gtest/gtest.h>

namespace {

TEST(DetachedMemo, KeepsLinesAndCaretAndBecomesAViewWhenAttached)
{
    TMemo memo;
    memo.setLineWrapMode(QPlainTextEdit::NoWrap);
    memo.SetDetached(true);
    // CRLF, CR and LF each end a line. The final newline leaves an empty fourth line (index 3),
    // and index 4 is out of range, so it also reads as empty.
    MemoSetText(memo, QStringLiteral("prvý\r\ndruhý\rtretí čš\n"));
    EXPECT_EQ(MemoLineCount(memo), 4);
    EXPECT_EQ(MemoLine(memo, 2), QStringLiteral("tretí čš"));
    EXPECT_EQ(MemoLine(memo, 3), QString());
    EXPECT_EQ(MemoLine(memo, 4), QString());
    MemoSetCaret(memo, 2, 3);
    MemoSetSelLength(memo, 4);
    EXPECT_EQ(MemoSelText(memo), QStringLiteral("tí č"));
    EXPECT_EQ(MemoCaretLine(memo), 2);
    EXPECT_EQ(MemoCaretColumn(memo), 7);
    // A start past the end is clamped to the text's length.
    MemoSetSelStart(memo, 1000);
    EXPECT_EQ(MemoSelStart(memo), static_cast<int>(MemoWholeText(memo).size()));

    MemoSetCaret(memo, 1, 0);
    MemoSetSelLength(memo, 5);
    memo.SetDetached(false);
    EXPECT_EQ(memo.document()->blockCount(), 4);
    EXPECT_EQ(memo.textCursor().selectedText(), QStringLiteral("druhý"));
    EXPECT_EQ(MemoWholeText(memo), QStringLiteral("prvý\ndruhý\ntretí čš\n"));
}

} // namespace
