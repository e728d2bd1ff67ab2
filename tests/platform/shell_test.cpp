/*
 * Checks ShellOpen and DesktopEquivalentOf through RecordingOpener, which swaps the real opener
 * for a logging script. The first entry of each recorded call is the program that ran, so mid(1)
 * is the list of arguments it got.
 */
#include "platform/shell.h"

#include <QFile>
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(ShellOpen, HandsTargetToOpenerAsOneArgument)
{
    // Targets with spaces, quotes, semicolons, command substitution and a newline must each reach
    // the opener as one unchanged argument.
    const std::string targets[] = {
        "https://en.wikipedia.org/wiki/Hodruša-Hámre",
        "file with spaces.pdf",
        "it's \"quoted\"; echo hacked",
        "$(touch pwned) `touch pwned2`",
        "line one\nline two",
    };
    for (const std::string& target : targets) {
        RecordingOpener opener;
        ASSERT_TRUE(ShellOpen(target)) << target;
        const auto calls = opener.Calls();
        ASSERT_EQ(calls.size(), 1u) << target;
        EXPECT_EQ(calls[0].mid(1), QStringList{QString::fromStdString(target)}) << target;
        // These files would appear in the working directory only if a shell had run the
        // substitutions in a target.
        EXPECT_FALSE(QFile::exists("pwned") || QFile::exists("pwned2")) << "a shell ran the target";
    }
}

TEST(ShellOpen, LeadingDashIsNeverAnOption)
{
    RecordingOpener opener;
    // A target that begins with "-" is passed as "./--help", so the opener cannot read it as an
    // option.
    ASSERT_TRUE(ShellOpen("--help"));
    const auto calls = opener.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].mid(1), QStringList{"./--help"});
}

TEST(ShellOpen, EmptyTargetStartsNothing)
{
    RecordingOpener opener;
    EXPECT_FALSE(ShellOpen(""));
    // Waits only 200 ms, for a call that should never come.
    EXPECT_TRUE(opener.Calls(1, 200).empty());
}

TEST(ShellOpen, AccessoryStartsDesktopEquivalentWhenInstalled)
{
    RecordingOpener opener;
    // No calculator in the narrowed PATH: the target goes to the opener like any other.
    EXPECT_TRUE(DesktopEquivalentOf("Calc.exe").empty());
    opener.AddProgram("kcalc");
    // The lookup ignores the letter case of the name.
    EXPECT_TRUE(QString::fromStdString(DesktopEquivalentOf("CALC.EXE")).endsWith("/kcalc"));
    ASSERT_TRUE(ShellOpen("Calc.exe"));
    const auto calls = opener.Calls();
    ASSERT_EQ(calls.size(), 1u);
    // The desktop program is started by itself, with no arguments after it.
    EXPECT_TRUE(calls[0].front().endsWith("/kcalc")) << calls[0].join(' ').toStdString();
    EXPECT_EQ(calls[0].size(), 1);
    EXPECT_TRUE(DesktopEquivalentOf("notes.exe").empty());
}

} // namespace
