/*
 * Turns argv into one CommandLine in a single left-to-right pass. Help and version end the scan at
 * once. Value options take their argument from "--name=value" or from the next argument, and one
 * bare argument becomes the topic file. Any misuse returns an Error result built by Failure, and
 * after the pass a topic file is refused unless the action is Run or Render.
 */
#include "app/command_line.h"

#include <string_view>

namespace {

// Prefixes the program name and appends the help hint; every other field keeps its default.
CommandLine Failure(std::string message)
{
    CommandLine result;
    result.action = CommandLine::Action::Error;
    result.error = "citaren: " + std::move(message) + " (pomoc: citaren --help)";
    return result;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine result;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view name = arg;
        std::string_view value;
        bool hasValue = false;
        // Only "--" arguments split at the first '='. For example, "--render=out.png" gives name
        // "--render" and value "out.png", while "-v=1" stays whole and is rejected as an unknown
        // option.
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        // Takes the inline value, or else consumes the next argument, advancing i so the loop
        // skips it; fails only when no argument is left. "--render=" yields an empty value, which
        // is accepted.
        const auto takeValue = [&](CommandLine::Action action) -> bool {
            if (!hasValue) {
                if (i + 1 >= argc)
                    return false;
                value = argv[++i];
            }
            result.action = action;
            result.argument = std::string(value);
            return true;
        };

        // Returns before later arguments are checked, so "citaren --help --bogus" still gives
        // Help.
        if (name == "-h" || name == "--help") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (name == "-v" || name == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
        // Sets the action but keeps scanning, so the last action-setting option wins; an earlier
        // argument string is kept.
        if (name == "--startup-time" || name == "--startup-probe") {
            result.action = name == "--startup-time" ? CommandLine::Action::StartupTime : CommandLine::Action::StartupProbe;
            continue;
        }
        if (name == "--parse-link" || name == "--render") {
            const auto action = name == "--render" ? CommandLine::Action::Render : CommandLine::Action::ParseLink;
            if (!takeValue(action))
                return Failure("voľba „" + std::string(name) + "“ potrebuje argument");
            continue;
        }
        // Matches the whole argument, so "--=x" is not treated as this separator. The next
        // argument becomes the topic file if none is set yet; anything after that is an error.
        if (arg == "--") {
            if (i + 1 < argc && result.topicFile.empty())
                result.topicFile = argv[++i];
            if (i + 1 < argc)
                return Failure("nečakaný argument „" + std::string(argv[i + 1]) + "“");
            break;
        }
        // A lone "-" is allowed through as a file name.
        if (arg.starts_with("-") && arg != "-")
            return Failure("neznáma voľba „" + std::string(name) + "“");
        if (!result.topicFile.empty())
            return Failure("nečakaný argument „" + std::string(arg) + "“; čítačka otvorí najviac jeden súbor");
        result.topicFile = std::string(arg);
    }
    if (!result.topicFile.empty() && result.action != CommandLine::Action::Run && result.action != CommandLine::Action::Render)
        return Failure("súbor „" + result.topicFile + "“ sa s touto voľbou nedá otvoriť");
    return result;
}

std::string HelpText()
{
    return "Použitie: citaren [VOĽBA] [SÚBOR.txt]\n"
           "Čitáreň – čítačka zabudovaného katalógu.\n"
           "Bez volieb otvorí okno čítačky so zabudovaným katalógom. SÚBOR.txt je súbor tém\n"
           "(UTF-8 alebo Windows-1250), ktorý čítačka načíta namiesto zabudovaného textu;\n"
           "ak vedľa neho leží stromový súbor s rovnakým menom a príponou .tree, ukáže jeho strom.\n"
           "\n"
           "Voľby:\n"
           "  --parse-link RIADOK   vypíše, ako čítačka rozumie riadku definície uzla\n"
           "                        (jeden riadok JSON) a skončí; nepotrebuje displej\n"
           "  --render OBRÁZOK.png  vykreslí okno tak, ako vyzerá po spustení (aj so SÚBOROM),\n"
           "                        do obrázka PNG a skončí; nepotrebuje displej\n"
           "  --startup-time        zmeria čas od spustenia programu po prvé vykreslenie okna\n"
           "                        s titulnou stranou (v milisekundách) a skončí\n"
           "  -v, --version         vypíše verziu programu\n"
           "  -h, --help            vypíše túto pomoc\n";
}
