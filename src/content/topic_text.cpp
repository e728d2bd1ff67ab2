/*
 * Turns a topic head line into its list item, keeping only the tag and the caption that
 * ParseTagAndCaption finds.
 */
#include "content/topic_text.h"

#include "content/link.h"

std::optional<std::string> TopicListItem(std::string_view Line)
{
    if (!Line.starts_with('[') || Line.find(']') == std::string_view::npos || Line.starts_with("[-"))
        return std::nullopt;
    const TTagAndCaption head = ParseTagAndCaption(Line);
    return head.Tag + "   " + head.Caption;
}
