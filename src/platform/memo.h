#pragma once
// The memo: a plain text view with the operations the reader's algorithms use. Positions
// and lengths count characters as QTextCursor does (a line end counts one). Where the memo
// wraps, "lines" are display lines; otherwise they are the text's lines.
//
// A memo that is never shown (the source text of a document) can be detached: it keeps
// its text as a TLineText, so that a large text loads in one pass at its own size and a
// line is found by its index. Shown, it becomes an ordinary view of its text.

#include "platform/line_text.h"

#include <QPlainTextEdit>

#include <memory>
#include <string>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void SetDetached(bool Detached);
    bool IsDetached() const { return detached_; }

    // The detached text and caret; read through the Memo* functions.
    struct TStore {
        std::shared_ptr<const TLineText> Text = std::make_shared<const TLineText>();
        int SelStart = 0;
        int SelLength = 0;
        int TopLine = 0;
    };
    TStore& Store() { return store_; }
    const TStore& Store() const { return store_; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool detached_ = false;
    TStore store_;
};

// Whole text, lines joined by a line feed, every character kept (no-break spaces among them).
// Setting it accepts CR LF, CR and LF.
QString MemoWholeText(const TMemo& Memo);
void MemoSetText(TMemo& Memo, const QString& Text);
void MemoSetText(TMemo& Memo, std::string_view Utf8);
void MemoSetText(TMemo& Memo, TLineText Text);
void MemoClear(TMemo& Memo);

int MemoLineCount(const TMemo& Memo);
QString MemoLine(const TMemo& Memo, int Index);  // empty for an index outside the text
std::string MemoLineUtf8(const TMemo& Memo, int Index);
// A detached memo's text, shared with whoever keeps it (a list of its topics, say); nothing
// for a memo that is a view.
std::shared_ptr<const TLineText> MemoSharedText(const TMemo& Memo);
// Whether line Index begins with Character, without copying the line.
bool MemoLineBeginsWith(const TMemo& Memo, int Index, QChar Character);
bool MemoWraps(const TMemo& Memo);

int MemoSelStart(const TMemo& Memo);
int MemoSelLength(const TMemo& Memo);
void MemoSetSelStart(TMemo& Memo, int Position);  // also empties the selection
void MemoSetSelLength(TMemo& Memo, int Length);
QString MemoSelText(const TMemo& Memo);

// Line and column of the end of the selection (the caret).
int MemoCaretLine(const TMemo& Memo);
int MemoCaretColumn(const TMemo& Memo);
// Puts the caret at the start of line Line, column Column (clamped to the line).
void MemoSetCaret(TMemo& Memo, int Line, int Column);
// Scrolls so that the caret's line stands at the top of the visible area.
void MemoScrollCaretToTop(TMemo& Memo);
// The first line of the visible area.
int MemoTopLine(const TMemo& Memo);

// The index of the first line that begins with Text, or -1. In a detached memo a text of
// the form "[tag]" (one "]", at its end) is found through an index of the head lines.
int MemoFindLineStartingWith(const TMemo& Memo, const QString& Text);

// The position of the first occurrence of Needle at or after From in the text with every
// character passed through Fold, or -1.
qsizetype MemoFindFolded(const TMemo& Memo, const QString& Needle, qsizetype From, const TCharMap& Fold);
