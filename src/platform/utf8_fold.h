#pragma once
// Folding a UTF-8 text for searching, byte for byte: the folded copy keeps every character
// at the byte it had, so a match found in it is a match in the text.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

// A one-to-one map of characters for searching: Map[c] for a character c below Map.size(),
// c itself for the others.
struct TCharMap {
    std::vector<char16_t> Map;
    char16_t operator()(char16_t c) const { return c < Map.size() ? Map[c] : c; }
    QString Applied(QString Text) const;
    bool operator==(const TCharMap&) const = default;
};

// The length of the UTF-8 sequence a byte begins; a stray continuation byte counts as one.
std::size_t Utf8SequenceLength(unsigned char Lead);

// Whether folding the bytes gives the same text as folding the characters: the map keeps
// each character's encoded length, leaves line feeds alone and maps no surrogate half.
bool FoldsByteForByte(const TCharMap& Fold);

// Well-formed UTF-8 with every character passed through Fold, which must fold byte for byte.
QByteArray FoldUtf8(const QByteArray& Text, const TCharMap& Fold);
