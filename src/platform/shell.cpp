/*
 * Maps a few Windows accessory names to the first installed program from a fixed list. Any other
 * target goes, as one argument, to an opener program that an environment variable can choose. Both
 * paths start a detached process and report only whether it started.
 */
#include "platform/shell.h"

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

struct Accessory {
    std::string_view name;  // lower case, as the catalogue names the Windows program
    std::vector<std::string_view> programs;  // desktop programs to try, in order
};

const std::array<Accessory, 6>& Accessories()
{
    static const std::array<Accessory, 6> accessories{{
        {"calc.exe", {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}},
        {"notepad.exe", {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma", "featherpad", "leafpad"}},
        {"write.exe", {"lowriter", "abiword", "calligrawords", "gnome-text-editor", "gedit", "kwrite"}},
        {"charmap.exe", {"gucharmap", "kcharselect", "gnome-characters"}},
        {"magnify.exe", {"kmag", "magnus", "xzoom", "xmag"}},
        {"mspaint.exe", {"kolourpaint", "pinta", "mtpaint", "drawing", "gimp"}},
    }};
    return accessories;
}

// Only ASCII A to Z are lowered, so the match ignores case without locale rules. Every other byte,
// UTF-8 included, passes unchanged.
std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

} // namespace

std::string DesktopEquivalentOf(const std::string& Target)
{
    const std::string name = Lowered(Target);
    for (const Accessory& accessory : Accessories()) {
        // The whole name must match. "Calc.exe" lowers to "calc.exe" and matches, but a path that
        // ends in it does not.
        if (name != accessory.name)
            continue;
        for (const std::string_view program : accessory.programs) {
            // findExecutable searches the executable path, and the first program found wins, so
            // the list order sets the preference.
            const QString found = QStandardPaths::findExecutable(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())));
            if (!found.isEmpty())
                return found.toStdString();
        }
    }
    return {};
}

bool ShellOpen(const std::string& Target)
{
    if (Target.empty())
        return false;
    if (const std::string program = DesktopEquivalentOf(Target); !program.empty())
        return QProcess::startDetached(QString::fromStdString(program), {});

    QString opener = qEnvironmentVariable("CITAREN_OPENER");
    if (opener.isEmpty())
        opener = QStringLiteral("xdg-open");
    // A target that begins with "-" would read as an option of the opener; "./" keeps it a
    // name of the same file.
    QString argument = QString::fromStdString(Target);
    if (argument.startsWith(u'-'))
        argument.prepend(QStringLiteral("./"));
    return QProcess::startDetached(opener, {argument});
}
