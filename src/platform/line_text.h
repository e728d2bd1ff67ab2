#pragma once
// A text held as UTF-8 together with the start of every line, in bytes and in characters.
// A topic file of tens of megabytes is kept at its own size and made ready in one pass;
// a line, a position or a head line is then found at once. Positions and lengths count
// UTF-16 characters, as the memo's do; lines are joined by a line feed.

#include "platform/utf8_fold.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decodes well-formed UTF-8, every character kept: unlike QString::fromUtf8, a leading
// U+FEFF stays part of the text.
QString DecodeUtf8(std::string_view Utf8);

class TLineText {
public:
    TLineText();  // one empty line
    // Utf8 must be well-formed UTF-8; every line feed ends a line. Throws TUserError for a
    // text of 4 GB or more.
    static TLineText FromUtf8(QByteArray Utf8);
    // A text with unpaired surrogate halves keeps them as replacement characters.
    static TLineText FromText(const QString& Text);

    TLineText(TLineText&&) = default;
    TLineText& operator=(TLineText&&) = default;
    TLineText(const TLineText&) = delete;
    TLineText& operator=(const TLineText&) = delete;

    int LineCount() const { return static_cast<int>(lineBytes_.size()); }
    qsizetype Length() const { return length_; }
    const QByteArray& Utf8() const { return utf8_; }
    QString Whole() const { return DecodeUtf8(std::string_view(utf8_.constData(), static_cast<std::size_t>(utf8_.size()))); }

    // Lines outside the text are empty.
    QString Line(int Index) const;
    std::string_view LineUtf8(int Index) const;
    qsizetype LineLength(int Index) const;
    bool LineBeginsWith(int Index, QChar Character) const;
    // The position of a line's first character; the line of a position (the last line for
    // the end of the text).
    qsizetype LineStart(int Index) const { return lineChars_[static_cast<size_t>(Index)]; }
    int LineOf(qsizetype Position) const;
    // The characters from Position on, no more than Count of them, clamped to the text.
    QString Mid(qsizetype Position, qsizetype Count) const;

    // The lines that begin with "[", in order: the head lines of a topic text, which the
    // reader goes through most.
    const std::vector<std::uint32_t>& BracketLines() const { return bracketLines_; }

    // The 0-based index of the first line longer than Characters, or -1.
    int FirstLineLongerThan(qsizetype Characters) const;
    // The first line that begins with Text, or -1. A text of the form "[tag]" (one "]", at
    // its end) is looked up in an index of the head lines, made on first use.
    int FirstLineStartingWith(const QString& Text) const;
    // The position of the first occurrence of Needle at or after From in the text with every
    // character passed through Fold, or -1.
    qsizetype FindFolded(const QString& Needle, qsizetype From, const TCharMap& Fold) const;

private:
    std::size_t ByteEnd(std::size_t line) const;
    std::string_view TagKey(std::uint32_t line) const;
    qsizetype LineOfByte(std::size_t byte) const;
    std::size_t ByteAtOrAfter(qsizetype Position) const;  // the first character boundary

    QByteArray utf8_;
    std::vector<std::uint32_t> lineBytes_{0};  // where each line begins, in bytes
    std::vector<std::uint32_t> lineChars_{0};  // and in characters
    std::vector<std::uint32_t> bracketLines_;
    std::vector<std::uint64_t> bracketKeyHashes_;  // of each bracket line's tag key; 0: it has none
    qsizetype length_ = 0;

    // Kept for the next question; made again with the text.
    // Open addressing over the head lines' tag keys (FirstLineStartingWith): each slot holds
    // a bracket line's place in bracketLines_ plus one, or 0.
    mutable std::vector<std::uint32_t> tagSlots_;
};
