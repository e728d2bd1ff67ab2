#include "content/topic_text.h"

#include "content/link.h"

std::optional<std::string> TopicListItem(std::string_view Line)
{
    if (!Line.starts_with('[') || Line.find(']') == std::string_view::npos || Line.starts_with("[-"))
        return std::nullopt;
    const TLink link = ParseLink(Line);
    return link.Tag + "   " + link.Caption;
}
