/*
 * Splits tree text into lines and turns each line into a flat item whose depth is its count of
 * leading blanks, checked against the item before it. HasChildren reads the parent-child relation
 * from the depths of neighbouring items.
 */
#include "content/tree_text.h"

#include <algorithm>

std::vector<std::string_view> SplitLines(std::string_view Text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        if (Text[i] != '\r' && Text[i] != '\n')
            continue;
        lines.push_back(Text.substr(start, i - start));
        // A CR followed directly by an LF is one line end, so "a\r\nb" gives two lines, not three
        // with an empty one between them.
        if (Text[i] == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < Text.size())
        lines.push_back(Text.substr(start));
    return lines;
}

TTreeText ParseTreeText(std::string_view Text)
{
    TTreeText result;
    const auto lines = SplitLines(Text);
    result.Items.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // A line that is empty or holds only blanks counts its whole length as indentation and
        // gives an item with empty text.
        const std::size_t indent = std::min(line.find_first_not_of(" \t"), line.size());
        int depth = 0;
        if (!result.Items.empty()) {
            // After a node at depth 2, an indentation of 3 is accepted and an indentation of 4
            // stops the reading.
            const std::size_t deepest = static_cast<std::size_t>(result.Items.back().Depth) + 1;
            if (indent > deepest) {
                result.Error = TTreeTextError{
                    i + 1, "riadok je odsadený o viac ako jednu úroveň hlbšie než uzol pred ním (odsadenie "
                               + std::to_string(indent) + ", najviac " + std::to_string(deepest) + ")"};
                return result;
            }
            if (indent > static_cast<size_t>(MaxTreeDepth)) {
                result.Error = TTreeTextError{i + 1, "uzol je vnorený hlbšie ako " + std::to_string(MaxTreeDepth) + " úrovní"};
                return result;
            }
            depth = static_cast<int>(indent);
        }
        result.Items.push_back({std::string(line.substr(indent)), depth, false});
    }
    return result;
}

bool HasChildren(const TTreeItems& Items, std::size_t Index)
{
    return Index + 1 < Items.size() && Items[Index + 1].Depth > Items[Index].Depth;
}
