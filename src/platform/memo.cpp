#include "platform/memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

QString NormalizeLineEnds(QString text)
{
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

bool Wraps(const TMemo& Memo)
{
    return Memo.lineWrapMode() != QPlainTextEdit::NoWrap;
}

// A plain text edit lays blocks out lazily; asking for a block's rectangle lays it out at
// the memo's current width. A block that still has no lines counts as one.
int LinesOf(const QTextBlock& block)
{
    block.document()->documentLayout()->blockBoundingRect(block);
    const int count = block.layout() ? block.layout()->lineCount() : 0;
    return count > 0 ? count : 1;
}

} // namespace

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

QString MemoWholeText(const TMemo& Memo)
{
    // toPlainText() would turn no-break spaces into spaces.
    QString text = Memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

std::string MemoText(const TMemo& Memo)
{
    return MemoWholeText(Memo).toStdString();
}

void MemoSetText(TMemo& Memo, const QString& Text)
{
    Memo.setPlainText(NormalizeLineEnds(Text));
}

void MemoSetText(TMemo& Memo, std::string_view Utf8)
{
    MemoSetText(Memo, QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size())));
}

void MemoClear(TMemo& Memo)
{
    Memo.clear();
}

bool MemoWraps(const TMemo& Memo)
{
    return Wraps(Memo);
}

int MemoLineCount(const TMemo& Memo)
{
    const QTextDocument* document = Memo.document();
    if (!Wraps(Memo))
        return document->blockCount();
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        count += LinesOf(block);
    return count;
}

QString MemoLine(const TMemo& Memo, int Index)
{
    const QTextDocument* document = Memo.document();
    if (Index < 0)
        return {};
    if (!Wraps(Memo))
        return document->findBlockByNumber(Index).text();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const int lines = LinesOf(block);
        if (Index < lines) {
            const QTextLayout* layout = block.layout();
            if (!layout || layout->lineCount() == 0)
                return block.text();
            const QTextLine line = layout->lineAt(Index);
            return block.text().mid(line.textStart(), line.textLength());
        }
        Index -= lines;
    }
    return {};
}

int MemoSelStart(const TMemo& Memo)
{
    return Memo.textCursor().selectionStart();
}

int MemoSelLength(const TMemo& Memo)
{
    const QTextCursor cursor = Memo.textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void MemoSetSelStart(TMemo& Memo, int Position)
{
    QTextCursor cursor = Memo.textCursor();
    const int end = Memo.document()->characterCount() - 1;
    cursor.setPosition(std::clamp(Position, 0, std::max(end, 0)));
    Memo.setTextCursor(cursor);
}

void MemoSetSelLength(TMemo& Memo, int Length)
{
    QTextCursor cursor = Memo.textCursor();
    const int start = cursor.selectionStart();
    const int end = Memo.document()->characterCount() - 1;
    cursor.setPosition(start);
    cursor.setPosition(std::clamp(start + std::max(Length, 0), start, std::max(end, start)), QTextCursor::KeepAnchor);
    Memo.setTextCursor(cursor);
}

QString MemoSelText(const TMemo& Memo)
{
    QString text = Memo.textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

int MemoCaretLine(const TMemo& Memo)
{
    const QTextCursor cursor = Memo.textCursor();
    const QTextBlock caretBlock = cursor.block();
    if (!Wraps(Memo))
        return caretBlock.blockNumber();
    int line = 0;
    for (QTextBlock block = Memo.document()->begin(); block.isValid() && block != caretBlock; block = block.next())
        line += LinesOf(block);
    LinesOf(caretBlock);
    const QTextLayout* layout = caretBlock.layout();
    if (layout && layout->lineCount() > 0)
        line += layout->lineForTextPosition(cursor.positionInBlock()).lineNumber();
    return line;
}

int MemoCaretColumn(const TMemo& Memo)
{
    const QTextCursor cursor = Memo.textCursor();
    const int inBlock = cursor.positionInBlock();
    if (!Wraps(Memo))
        return inBlock;
    LinesOf(cursor.block());
    const QTextLayout* layout = cursor.block().layout();
    if (!layout || layout->lineCount() == 0)
        return inBlock;
    return inBlock - layout->lineForTextPosition(inBlock).textStart();
}

void MemoSetCaret(TMemo& Memo, int Line, int Column)
{
    const QTextBlock block = Memo.document()->findBlockByNumber(Line);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::clamp(Column, 0, block.length() - 1));
    Memo.setTextCursor(cursor);
}

void MemoScrollCaretToTop(TMemo& Memo)
{
    // A plain text edit scrolls by whole lines: the scroll value is the first visible line.
    Memo.verticalScrollBar()->setValue(Memo.textCursor().block().firstLineNumber());
}
