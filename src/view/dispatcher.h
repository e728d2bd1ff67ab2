#pragma once
// Every followed node or link ends here: the line is parsed into CurrentLink and, by its
// type, target, tag and anchor, handed to the desktop, read as a topic file, shown as a
// topic, searched as a phrase, or used to switch the content tree.

#include <string>

void DispatchNode(const std::string& Line);
