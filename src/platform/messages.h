#pragma once
// Message boxes and the default error report. Everything the user is told goes through
// ShowMessage, which tests (and --render) replace with a recorder, so that no modal dialog
// ever waits in a test.

#include <functional>
#include <string>

using TMessageSink = std::function<void(const std::string& Message)>;

// Replaces the message box; returns the previous sink. An empty sink restores the box.
TMessageSink SetMessageSink(TMessageSink Sink);

// A message box with an OK button (or the sink that stands in for it).
void ShowMessage(const std::string& Message);

// Runs one user action. An error raised inside it ends the action and is reported with its
// message; it never reaches Qt's event loop.
void RunGuarded(const std::function<void()>& Action);
