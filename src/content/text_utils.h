#pragma once
// Small text utilities shared by the node definition line parser and its callers.
// They work on the bytes of UTF-8 text; separators and character sets are ASCII.
// Positions are bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Returns the text before the first occurrence of Separator and leaves the text after it in
// Text. When Separator does not occur (an empty Separator never does), returns the whole
// Text and leaves Text empty.
std::string SplitAt(std::string_view Separator, std::string& Text);

// Removes bytes from the start while they belong to Set. Count is the number removed, except
// that removing the last remaining byte is not counted: "   " gives "" with Count 2. Callers
// that move a selection by Count rely on that rule.
std::string TrimLeftSet(std::string_view Text, std::string_view Set, int& Count);

// Removes bytes from the end while they belong to Set.
std::string TrimRightSet(std::string_view Text, std::string_view Set);

// Remove the space (32) only; tabs stay.
std::string TrimLeftSpaces(std::string_view Text);
std::string TrimRightSpaces(std::string_view Text);

// Replaces every occurrence of Old by New, left to right; inserted text is not scanned again.
// An empty Old leaves the text as it is.
std::string ReplaceAll(std::string_view Text, std::string_view Old, std::string_view New);

// Upper-cases the ASCII letters a to z only, whatever the locale.
std::string AsciiUpper(std::string_view Text);

// A whole number: an optional sign followed by one or more decimal digits, nothing else,
// within the signed 32-bit range. Anything else gives no value.
std::optional<int32_t> ReadWholeNumber(std::string_view Text);
