#pragma once
// Hands a target to the desktop: a web or mail address, a document, a program. The target
// goes to the opener program as one argument, never through a shell. The opener is xdg-open
// unless CITAREN_OPENER names another program (tests use a recording script).

#include <string>

// Returns true when the opener (or the desktop program standing in for a Windows accessory)
// was started. An empty target starts nothing.
bool ShellOpen(const std::string& Target);

// The desktop program that stands in for a Windows accessory such as "Calc.exe", or an empty
// text when none is installed or the target is no such accessory.
std::string DesktopEquivalentOf(const std::string& Target);
