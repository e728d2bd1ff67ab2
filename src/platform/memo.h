#pragma once
// The memo: a plain text view with the operations the reader's algorithms use. Positions
// and lengths count characters as QTextCursor does (a line end counts one). Where the memo
// wraps, "lines" are display lines; otherwise they are the text's lines.

#include <QPlainTextEdit>

#include <string>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// Whole text, lines joined by a line feed, every character kept (no-break spaces among them).
// Setting it accepts CR LF, CR and LF.
QString MemoWholeText(const TMemo& Memo);
std::string MemoText(const TMemo& Memo);
void MemoSetText(TMemo& Memo, const QString& Text);
void MemoSetText(TMemo& Memo, std::string_view Utf8);
void MemoClear(TMemo& Memo);

int MemoLineCount(const TMemo& Memo);
QString MemoLine(const TMemo& Memo, int Index);  // empty for an index outside the text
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
