#pragma once
// Following what the user double-clicked in the topic view: the word the view selected is
// widened to the whole link around it — a web address, also one that the view wrapped over
// two display lines, or a line that begins with a topic tag.

#include "platform/memo.h"
#include "view/link_widening.h"

#include <string>
#include <utility>
#include <vector>

// The link around the memo's selection, UTF-8. Leaves the selection on the widened text.
std::string LinkUnderCaret(TMemo& Memo);

// Cut-off web addresses, as the topic view shows them where it wraps them, with the full
// address each stands for. Read from the embedded content.
const std::vector<std::pair<std::string, std::string>>& LinkCompletions();

// The full address for a cut-off one; the link itself when no row applies.
std::string CompleteLink(const std::string& Link);
