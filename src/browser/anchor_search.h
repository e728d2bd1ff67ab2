#pragma once
// Searching a phrase in the document's source text, ignoring letter case for ASCII and for
// the 32 accented letters of the Central European alphabets. Each search goes on after the
// previous one and wraps around to the start of the text.

#include "platform/memo.h"

#include <string>

extern const std::string LowerLetters;  // "áäąčćďéěęíĺľłňńóôöőŕřšśťúůüűýžźż"
extern const std::string UpperLetters;  // the upper-case partner of each, in the same order

// Upper-cases the letters of the two tables and the ASCII letters a to z; every other
// character stays. One character gives one character, so positions are kept.
TCharMap UpperMap(const std::string& Lower, const std::string& Upper);
QString UpperText(const QString& Text, const std::string& Lower, const std::string& Upper);

// Searches Phrase from Start (a position, or -1: after the caret) and selects the match.
// Nothing found: the caret stays where the search began, with an empty selection.
bool FindInMemo(TMemo& Memo, const std::string& Phrase, int Start);

// Searches the main document's source text, going on from its caret.
void FindAnchor(const std::string& Phrase);
