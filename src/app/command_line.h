#pragma once
// The command line of the reader. Parsing needs no application object, so that
// --parse-link, --help and --version never start a GUI.

#include <string>

struct CommandLine {
    enum class Action { Run, Render, ParseLink, Help, Version, StartupTime, StartupProbe, Error };
    Action action = Action::Run;
    std::string argument;  // the line for ParseLink, the picture file for Render
    std::string error;     // one line, for Error
    std::string topicFile; // a topic file to open at start, for Run and Render
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// Slovak usage text, every option listed.
std::string HelpText();
