#include "app/command_line.h"

#include <string_view>

namespace {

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
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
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

        if (name == "-h" || name == "--help") {
            result.action = CommandLine::Action::Help;
            return result;
        }
        if (name == "-v" || name == "--version") {
            result.action = CommandLine::Action::Version;
            return result;
        }
        if (name == "--parse-link" || name == "--render") {
            const auto action = name == "--render" ? CommandLine::Action::Render : CommandLine::Action::ParseLink;
            if (!takeValue(action))
                return Failure("voľba „" + std::string(name) + "“ potrebuje argument");
            continue;
        }
        if (arg.starts_with("-"))
            return Failure("neznáma voľba „" + std::string(name) + "“");
        return Failure("nečakaný argument „" + std::string(arg) + "“");
    }
    return result;
}

std::string HelpText()
{
    return "Použitie: citaren [VOĽBA]\n"
           "Čitáreň – čítačka zabudovaného katalógu.\n"
           "Bez volieb otvorí okno čítačky.\n"
           "\n"
           "Voľby:\n"
           "  --parse-link RIADOK   vypíše, ako čítačka rozumie riadku definície uzla\n"
           "                        (jeden riadok JSON) a skončí; nepotrebuje displej\n"
           "  --render SÚBOR.png    vykreslí okno tak, ako vyzerá po spustení, do obrázka\n"
           "                        PNG a skončí; nepotrebuje displej\n"
           "  -v, --version         vypíše verziu programu\n"
           "  -h, --help            vypíše túto pomoc\n";
}
