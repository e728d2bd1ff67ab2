#pragma once
// Searching a UTF-8 text as if every character were folded (upper-cased, say), byte for byte
// and without a folded copy.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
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
// each character's encoded length, leaves line feeds alone and maps no surrogate half. Then
// a match in the folded bytes begins where a character begins, at the same byte.
bool FoldsByteForByte(const TCharMap& Fold);

// The first byte at or after From (where a character begins) at which Text, folded, holds
// Needle (folded already, well-formed UTF-8), or -1; Fold must fold byte for byte. No folded
// copy is made: only bytes that can begin a character folding to the needle's first one are
// looked at. Nothing when more than three bytes can begin each character of the needle.
std::optional<qsizetype> FindFoldedUtf8(QByteArrayView Text, QByteArrayView Needle, qsizetype From, const TCharMap& Fold);
