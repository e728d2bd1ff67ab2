/*
 * Plain byte-level text helpers: splitting off a field, trimming a character set from either end,
 * replacing every occurrence, ASCII upper-casing and strict whole-number reading. None of them
 * keeps state between calls.
 */
#include "content/text_utils.h"

std::string SplitAt(std::string_view Separator, std::string& Text)
{
    const auto at = Separator.empty() ? std::string::npos : Text.find(Separator);
    if (at == std::string::npos) {
        // Clearing after the move leaves Text empty, whatever state the move left it in.
        std::string whole = std::move(Text);
        Text.clear();
        return whole;
    }
    std::string before = Text.substr(0, at);
    Text.erase(0, at + Separator.size());
    return before;
}

std::string TrimLeftSet(std::string_view Text, std::string_view Set, int& Count)
{
    const auto first = Text.find_first_not_of(Set);
    if (first == std::string_view::npos) {
        // Only a text made wholly of Set bytes reaches here, and its count is its size minus one.
        // An empty text also has no byte outside Set, and it gives 0 rather than -1.
        Count = Text.empty() ? 0 : static_cast<int>(Text.size()) - 1;
        return {};
    }
    Count = static_cast<int>(first);
    return std::string(Text.substr(first));
}

std::string TrimRightSet(std::string_view Text, std::string_view Set)
{
    const auto last = Text.find_last_not_of(Set);
    return last == std::string_view::npos ? std::string() : std::string(Text.substr(0, last + 1));
}

std::string TrimLeftSpaces(std::string_view Text)
{
    int unused = 0;
    return TrimLeftSet(Text, " ", unused);
}

std::string TrimRightSpaces(std::string_view Text)
{
    return TrimRightSet(Text, " ");
}

std::string ReplaceAll(std::string_view Text, std::string_view Old, std::string_view New)
{
    if (Old.empty())
        return std::string(Text);
    std::string result;
    result.reserve(Text.size());
    std::size_t from = 0;
    // Each search resumes after the match just replaced, so with Old "aa" the text "aaa" gets one
    // replacement, not two.
    for (auto at = Text.find(Old); at != std::string_view::npos; at = Text.find(Old, from)) {
        result.append(Text.substr(from, at - from)).append(New);
        from = at + Old.size();
    }
    result.append(Text.substr(from));
    return result;
}

std::string AsciiUpper(std::string_view Text)
{
    std::string result(Text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::optional<int32_t> ReadWholeNumber(std::string_view Text)
{
    bool negative = false;
    if (!Text.empty() && (Text.front() == '+' || Text.front() == '-')) {
        negative = Text.front() == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty())
        return std::nullopt;
    // Accumulate as a negative magnitude so that INT32_MIN is reachable without overflow.
    int64_t value = 0;
    for (const char c : Text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Digits are subtracted, so "-2147483648" ends at exactly INT32_MIN, which fits. Without
        // the minus sign, the negation below gives 2147483648, which is beyond INT32_MAX, so there
        // is no value.
        value = value * 10 - (c - '0');
        if (value < INT32_MIN)
            return std::nullopt;
    }
    if (!negative) {
        value = -value;
        if (value > INT32_MAX)
            return std::nullopt;
    }
    return static_cast<int32_t>(value);
}
