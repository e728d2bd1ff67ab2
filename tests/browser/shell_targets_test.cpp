/*
 * Table tests for two target helpers. IsShellTarget returns false only for targets whose final
 * extension is ".txt" in any case. Web, ftp and mail addresses, programs, other files, names with
 * no extension and the empty string all give true. TreeNameOf replaces only the final extension
 * with ".tree" and appends it when there is none.
 */
#include "browser/browser.h"
#include "browser/shell_targets.h"

#include <gtest/gtest.h>

namespace {

TEST(IsShellTarget, AddressesProgramsAndEveryFileButTopicFiles)
{
    struct Case { const char* target; bool shell; };
    const Case cases[] = {
        {"www.example.org", true},       {"WwW.example.org", true},      {"http://x", true},
        {"HTTP://x", true},              {"https://x", true},            {"HtTpS://x/a.txt", true},
        {"ftp://x", true},               {"FTP://x", true},              {"mailto:a@b", true},
        {"MAILTO:a@b", true},            {"Calc.exe", true},             {"C:\\Win\\CALC.EXE", true},
        {"notes.txt", false},            {"NOTES.TXT", false},           {"Books\\notes.Txt", false},
        {"picture.jpg", true},           {"Book.tree", true},            {"README", true},
        {"Tools.new\\Reader", true},     {"notes.txt.bak", true},        {"www", true},
        {"http:/x", true},               {"", true},                     {"a.exe.txt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsShellTarget(c.target), c.shell) << c.target;
}

TEST(TreeNameOf, ReplacesTheExtension)
{
    struct Case { const char* target; const char* tree; };
    const Case cases[] = {
        {"Book.txt", "Book.tree"},
        {"Book", "Book.tree"},
        {"Texts.old\\Book", "Texts.old\\Book.tree"},
        {"Book.tar.gz", "Book.tar.tree"},
        {"", ".tree"},
        {"/home/j/kniha.TXT", "/home/j/kniha.tree"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TreeNameOf(c.target), c.tree) << c.target;
}

} // namespace
