#pragma once
// The widening of a double-clicked word into the link around it, on plain text: the display
// line that holds the word, and the display line before it. Positions count characters.

#include <QString>

// Trimmed from both ends of the word and of the result.
extern const QString EdgeChars;
// The first ten edge characters: the widening stops at them.
extern const QString StopChars;

struct TWidening {
    QString Prefix;  // the text taken before the word (may come from the previous display line)
    QString Result;  // Prefix + word + the text taken after it, before the final trimming
    QString Link;    // Result without edge characters at its ends
};

// Word: the selected text, already trimmed of edge characters. Before: the display line up
// to the word; After: the display line after it. PreviousLine: the display line before, or
// nothing when the memo does not wrap or the word is on its first display line.
TWidening WidenLink(const QString& Word, const QString& Before, const QString& After,
                    const QString* PreviousLine);

// Trims edge characters from the start of a text; Count as the shared trimming counts.
QString TrimEdgeLeft(const QString& Text, int& Count);
QString TrimEdgeRight(const QString& Text);
