#pragma once
// Which targets the desktop opens (addresses, programs, every file that is not a topic
// file) and which the reader reads itself (topic files).

#include <string_view>

bool IsShellTarget(std::string_view Target);
