#pragma once
// Topic text: a head line is a line whose first character is "[" (tag, tabs, title and
// optionally ":" and a picture number); a topic runs to the next line that begins with "[".

#include <optional>
#include <string>
#include <string_view>

// The topic list's item for a line: "[tag]   title" for a head line that holds a "]" and is
// no separator (a tag that begins with "[-"); nothing for any other line.
std::optional<std::string> TopicListItem(std::string_view Line);
