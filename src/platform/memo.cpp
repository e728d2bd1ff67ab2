/*
 * TMemo is a plain text edit that can be detached. While detached, its text lives in a shared
 * TLineText store, with the selection and top line kept as plain numbers, and the document is
 * emptied. Each Memo* function checks IsDetached first and answers either from that store or from
 * the QTextDocument, so callers use one set of calls for both modes. In the attached branch with
 * wrapping on, a line means a visual line, counted by laying out blocks in turn; otherwise a line
 * ends at a line feed. A shown memo always attaches.
 */
#include "platform/memo.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

// CR LF pairs are replaced before lone CRs so each pair yields one feed: "a\r\nb\rc" becomes
// "a\nb\nc".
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
    return !Memo.IsDetached() && Memo.lineWrapMode() != QPlainTextEdit::NoWrap;
}

// A plain text edit lays blocks out lazily; asking for a block's rectangle lays it out at
// the memo's current width. A block that still has no lines counts as one.
int LinesOf(const QTextBlock& block)
{
    block.document()->documentLayout()->blockBoundingRect(block);
    const int count = block.layout() ? block.layout()->lineCount() : 0;
    return count > 0 ? count : 1;
}

// characterCount includes the final paragraph separator, hence the minus one; an empty document
// gives 0.
int TextLength(const TMemo& Memo)
{
    return Memo.IsDetached() ? static_cast<int>(Memo.Store().Text->Length()) : Memo.document()->characterCount() - 1;
}

} // namespace

TMemo::TMemo(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setUndoRedoEnabled(false);
}

void TMemo::SetDetached(bool Detached)
{
    if (Detached == detached_)
        return;
    // Text and selection are read while the memo still answers from the document; detached_ is set
    // before MemoSetText so the text lands in the store. The length comes after the start because
    // MemoSetSelStart zeroes it.
    if (Detached) {
        const QString text = MemoWholeText(*this);
        const int start = MemoSelStart(*this), length = MemoSelLength(*this);
        QPlainTextEdit::clear();
        detached_ = true;
        MemoSetText(*this, text);
        MemoSetSelStart(*this, start);
        MemoSetSelLength(*this, length);
    } else {
        // The store is moved out before detached_ turns false, because from then on every Memo*
        // call reads the document; the selection is set after setPlainText so its clamping sees
        // the new text.
        const TStore store = std::move(store_);
        store_ = {};
        detached_ = false;
        setPlainText(store.Text->Whole());
        MemoSetSelStart(*this, store.SelStart);
        MemoSetSelLength(*this, store.SelLength);
    }
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TMemo::showEvent(QShowEvent* event)
{
    // Shown, the memo needs its text in the view.
    SetDetached(false);
    QPlainTextEdit::showEvent(event);
}

QString MemoWholeText(const TMemo& Memo)
{
    if (Memo.IsDetached())
        return Memo.Store().Text->Whole();
    // toPlainText() would turn no-break spaces into spaces.
    QString text = Memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void MemoSetText(TMemo& Memo, const QString& Text)
{
    if (!Memo.IsDetached()) {
        Memo.setPlainText(NormalizeLineEnds(Text));
        return;
    }
    MemoSetText(Memo, TLineText::FromText(NormalizeLineEnds(Text)));
}

void MemoSetText(TMemo& Memo, TLineText Text)
{
    if (!Memo.IsDetached()) {
        Memo.setPlainText(Text.Whole());
        return;
    }
    // The store is assigned anew from the text alone. The text is held const behind a shared
    // pointer so MemoSharedText can hand it out without a copy.
    Memo.Store() = {std::make_shared<const TLineText>(std::move(Text))};
}

void MemoSetText(TMemo& Memo, std::string_view Utf8)
{
    MemoSetText(Memo, DecodeUtf8(Utf8));
}

void MemoClear(TMemo& Memo)
{
    if (Memo.IsDetached())
        MemoSetText(Memo, QString());
    else
        Memo.clear();
}

bool MemoWraps(const TMemo& Memo)
{
    return Wraps(Memo);
}

int MemoLineCount(const TMemo& Memo)
{
    if (Memo.IsDetached())
        return Memo.Store().Text->LineCount();
    const QTextDocument* document = Memo.document();
    if (!Wraps(Memo))
        return document->blockCount();
    // With wrapping on, every block is laid out at the current width, so the cost grows with the
    // whole document.
    int count = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        count += LinesOf(block);
    return count;
}

QString MemoLine(const TMemo& Memo, int Index)
{
    if (Index < 0)
        return {};
    if (Memo.IsDetached())
        return Memo.Store().Text->Line(Index);
    const QTextDocument* document = Memo.document();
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

std::shared_ptr<const TLineText> MemoSharedText(const TMemo& Memo)
{
    return Memo.IsDetached() ? Memo.Store().Text : nullptr;
}

std::string MemoLineUtf8(const TMemo& Memo, int Index)
{
    if (Memo.IsDetached())
        return std::string(Memo.Store().Text->LineUtf8(Index));
    return MemoLine(Memo, Index).toStdString();
}

bool MemoLineBeginsWith(const TMemo& Memo, int Index, QChar Character)
{
    if (Memo.IsDetached())
        return Memo.Store().Text->LineBeginsWith(Index, Character);
    return MemoLine(Memo, Index).startsWith(Character);
}

int MemoSelStart(const TMemo& Memo)
{
    if (Memo.IsDetached())
        return Memo.Store().SelStart;
    return Memo.textCursor().selectionStart();
}

int MemoSelLength(const TMemo& Memo)
{
    if (Memo.IsDetached())
        return Memo.Store().SelLength;
    const QTextCursor cursor = Memo.textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void MemoSetSelStart(TMemo& Memo, int Position)
{
    // The position is clamped to [0, length]. Setting the start collapses the selection in both
    // modes: the store's length is zeroed, and setPosition moves the anchor too.
    const int position = std::clamp(Position, 0, std::max(TextLength(Memo), 0));
    if (Memo.IsDetached()) {
        Memo.Store().SelStart = position;
        Memo.Store().SelLength = 0;
        return;
    }
    QTextCursor cursor = Memo.textCursor();
    cursor.setPosition(position);
    Memo.setTextCursor(cursor);
}

void MemoSetSelLength(TMemo& Memo, int Length)
{
    const int start = MemoSelStart(Memo);
    // The end is kept between start and the text's end, and a negative Length gives an empty
    // selection: start 10, Length 5, text length 12 gives end 12 and length 2.
    const int end = std::clamp(start + std::max(Length, 0), start, std::max(TextLength(Memo), start));
    if (Memo.IsDetached()) {
        Memo.Store().SelLength = end - start;
        return;
    }
    QTextCursor cursor = Memo.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    Memo.setTextCursor(cursor);
}

QString MemoSelText(const TMemo& Memo)
{
    if (Memo.IsDetached())
        return Memo.Store().Text->Mid(Memo.Store().SelStart, Memo.Store().SelLength);
    QString text = Memo.textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

int MemoCaretLine(const TMemo& Memo)
{
    // The caret is taken as the selection's end, SelStart plus SelLength.
    if (Memo.IsDetached())
        return Memo.Store().Text->LineOf(Memo.Store().SelStart + Memo.Store().SelLength);
    const QTextCursor cursor = Memo.textCursor();
    const QTextBlock caretBlock = cursor.block();
    if (!Wraps(Memo))
        return caretBlock.blockNumber();
    int line = 0;
    for (QTextBlock block = Memo.document()->begin(); block.isValid() && block != caretBlock; block = block.next())
        line += LinesOf(block);
    // The caret block is laid out first so its layout has lines to ask.
    LinesOf(caretBlock);
    const QTextLayout* layout = caretBlock.layout();
    if (layout && layout->lineCount() > 0)
        line += layout->lineForTextPosition(cursor.positionInBlock()).lineNumber();
    return line;
}

int MemoCaretColumn(const TMemo& Memo)
{
    if (Memo.IsDetached()) {
        const TMemo::TStore& store = Memo.Store();
        const qsizetype caret = store.SelStart + store.SelLength;
        // The column counts UTF-16 characters from the start of the caret's line.
        return static_cast<int>(caret - store.Text->LineStart(store.Text->LineOf(caret)));
    }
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
    if (Memo.IsDetached()) {
        const TLineText& text = *Memo.Store().Text;
        if (Line < 0 || Line >= text.LineCount())
            return;
        const int length = static_cast<int>(text.LineLength(Line));
        // The column is clamped to the line, so the caret never passes the line feed;
        // MemoSetSelStart also collapses the selection.
        MemoSetSelStart(Memo, static_cast<int>(text.LineStart(Line)) + std::clamp(Column, 0, length));
        return;
    }
    // Here Line is a block number, even when wrapping makes MemoLine count visual lines; length
    // minus one leaves out the block's separator.
    const QTextBlock block = Memo.document()->findBlockByNumber(Line);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + std::clamp(Column, 0, block.length() - 1));
    Memo.setTextCursor(cursor);
}

void MemoScrollCaretToTop(TMemo& Memo)
{
    if (Memo.IsDetached()) {
        // Detached, no view scrolls; the line of the selection start is only recorded for
        // MemoTopLine.
        Memo.Store().TopLine = Memo.Store().Text->LineOf(Memo.Store().SelStart);
        return;
    }
    // A plain text edit scrolls by whole lines: the scroll value is the first visible line.
    Memo.verticalScrollBar()->setValue(Memo.textCursor().block().firstLineNumber());
}

int MemoTopLine(const TMemo& Memo)
{
    if (Memo.IsDetached())
        return Memo.Store().TopLine;
    return Memo.verticalScrollBar()->value();
}

int MemoFindLineStartingWith(const TMemo& Memo, const QString& Text)
{
    // The detached branch uses the text's head-line index; otherwise lines are scanned one by one,
    // visual lines when wrapping.
    if (Memo.IsDetached())
        return Memo.Store().Text->FirstLineStartingWith(Text);
    const int lines = MemoLineCount(Memo);
    for (int i = 0; i < lines; ++i)
        if (MemoLine(Memo, i).startsWith(Text))
            return i;
    return -1;
}

qsizetype MemoFindFolded(const TMemo& Memo, const QString& Needle, qsizetype From, const TCharMap& Fold)
{
    if (Memo.IsDetached())
        return Memo.Store().Text->FindFolded(Needle, From, Fold);
    // Attached, the whole text is folded and searched in one piece, with From clamped at 0.
    return Fold.Applied(MemoWholeText(Memo)).indexOf(Needle, std::max<qsizetype>(From, 0));
}
