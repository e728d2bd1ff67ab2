#pragma once
// Tree definition text: one node definition line per text line, its depth given by the
// leading tabs and spaces (each counts one level). The tree is kept flat, in the order of
// a walk that visits a parent before its children: a node's position is its absolute index,
// and depths step down by at most one from one node to the next. Flat storage keeps every
// walk iterative, however deep the nesting.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TTreeItem {
    std::string Text;       // the node definition line, indentation removed
    int Depth = 0;          // 0 for top-level nodes
    bool Expanded = false;

    bool operator==(const TTreeItem&) const = default;
};

using TTreeItems = std::vector<TTreeItem>;

// The deepest nesting a tree may have. Tree views lay out and expand nested nodes level by
// level; a bound keeps that safe, far beyond any catalogue's needs.
constexpr int MaxTreeDepth = 1000;

struct TTreeTextError {
    std::size_t Line = 0;  // 1-based line of the text where reading stopped
    std::string Message;   // Slovak, for the user; the caller adds the file name
};

struct TTreeText {
    TTreeItems Items;
    std::optional<TTreeTextError> Error;  // set when a line broke the depth rules
};

// Cuts text into lines at CR LF, CR or LF. A last line without a line end is a line; a line
// end at the very end of the text does not start another one.
std::vector<std::string_view> SplitLines(std::string_view Text);

// Reads tree definition text. The first line is a top-level node whatever its indentation;
// each further line may go at most one level deeper than the node before it, and no deeper
// than MaxTreeDepth. On a line that breaks a rule, reading stops: Items holds the nodes
// before it and Error names the line.
TTreeText ParseTreeText(std::string_view Text);

// Whether the node at Index has child nodes.
bool HasChildren(const TTreeItems& Items, std::size_t Index);
