#pragma once
// The memo: a plain text view with the operations the reader's algorithms use. Positions
// and lengths count characters as QTextCursor does (a line end counts one). Where the memo
// wraps, "lines" are display lines; otherwise they are the text's lines.
//
// A memo that is never shown (the source text of a document) can be detached: it keeps
// its text as one string with the start of every line, so that a large text loads in one
// pass and a line is found by its index. Shown, it becomes an ordinary view of its text.

#include <QPlainTextEdit>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

    void SetDetached(bool Detached);
    bool IsDetached() const { return detached_; }

    // The detached text and caret; read through the Memo* functions.
    struct TStore {
        QString Text;
        std::vector<qsizetype> LineStarts{0};
        int SelStart = 0;
        int SelLength = 0;
        int TopLine = 0;
        // Built on first use, dropped with the text: the first line of each head-line tag,
        // and the text as a case-insensitive search sees it.
        std::optional<std::unordered_map<QString, int>> FirstLineOfTag;
        std::optional<QString> FoldedText;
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
void MemoClear(TMemo& Memo);

int MemoLineCount(const TMemo& Memo);
QString MemoLine(const TMemo& Memo, int Index);  // empty for an index outside the text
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
int MemoFindLineStartingWith(TMemo& Memo, const QString& Text);

// The whole text passed through Fold, remembered by a detached memo until its text changes.
QString MemoFoldedText(TMemo& Memo, QString (*Fold)(const QString&));
