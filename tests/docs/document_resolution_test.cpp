/*
 * Checks ResolvePath, which joins a link target onto a base folder. Each target is tried against
 * the base both with and without its trailing backslash, and both must give the same result. It
 * also checks ExtensionOf, IsTopicFile and IsPictureFile, which sort file names by their
 * extension.
 */
#include "docs/document_resolution.h"

#include <gtest/gtest.h>

namespace {

TEST(ResolvePath, JoinsTargetToBaseFolder)
{
    // From the cases: one leading backslash is dropped, and each leading "..\" climbs one folder,
    // stopping at the drive root. A target naming a drive is kept as it stands. Any "..", "./" or
    // "../" after the start is joined untouched. A doubled leading backslash loses only one. An
    // empty target gives the base folder with a trailing backslash.
    struct Case { const char* target; const char* result; };
    // The rules on Windows-notation paths, with and without the base's final backslash.
    const Case cases[] = {
        {R"(notes.txt)", R"(C:\Data\Books\notes.txt)"},
        {R"(\notes.txt)", R"(C:\Data\Books\notes.txt)"},
        {R"(..\notes.txt)", R"(C:\Data\notes.txt)"},
        {R"(..\..\notes.txt)", R"(C:\notes.txt)"},
        {R"(..\..\..\..\notes.txt)", R"(C:\notes.txt)"},
        {R"(D:\Other\notes.txt)", R"(D:\Other\notes.txt)"},
        {R"(C:notes.txt)", R"(C:notes.txt)"},
        {R"(Sub\..\notes.txt)", R"(C:\Data\Books\Sub\..\notes.txt)"},
        {"", R"(C:\Data\Books\)"},
        {R"(\\notes.txt)", R"(C:\Data\Books\\notes.txt)"},
        {R"(../notes.txt)", R"(C:\Data\Books\../notes.txt)"},
        {R"(.\notes.txt)", R"(C:\Data\Books\.\notes.txt)"},
        {"x", R"(C:\Data\Books\x)"},
    };
    for (const char* base : {R"(C:\Data\Books\)", R"(C:\Data\Books)"})
        for (const auto& c : cases)
            EXPECT_EQ(ResolvePath(base, c.target), c.result) << base << " + " << c.target;
}

TEST(ResolvePath, EdgesOfBase)
{
    // With an empty base, the target simply follows a single backslash.
    EXPECT_EQ(ResolvePath("", "notes.txt"), R"(\notes.txt)");
    // On a UNC base, "..\" climbs from the folder to the share.
    EXPECT_EQ(ResolvePath(R"(\\srv\share\dir\)", R"(..\x.txt)"), R"(\\srv\share\x.txt)");
    // This system's own folders use "/": full paths stay, going up works on them too.
    EXPECT_EQ(ResolvePath("/opt/citaren/", "/home/jana/notes.txt"), "/home/jana/notes.txt");
    // The base keeps its "/" separators, and the target is joined with a backslash.
    EXPECT_EQ(ResolvePath("/opt/citaren/", R"(Books\notes.txt)"), R"(/opt/citaren\Books\notes.txt)");
    // Going up cuts the base at its last "/".
    EXPECT_EQ(ResolvePath("/opt/citaren/", R"(..\notes.txt)"), R"(/opt\notes.txt)");
    // Climbing more levels than the base has leaves only the backslash and the name.
    EXPECT_EQ(ResolvePath("/opt/citaren/", R"(..\..\..\notes.txt)"), R"(\notes.txt)");
}

TEST(FileKinds, ExtensionDecides)
{
    // The extension runs from the last dot that follows the last backslash, slash or drive colon,
    // so "Tools.new\\Reader" has none and "C:x." has ".". IsTopicFile is true only for ".txt" in
    // any letter case, and none of these names counts as a picture.
    struct Case { const char* name; const char* extension; bool topic; };
    const Case cases[] = {
        {"notes.txt", ".txt", true},   {"NOTES.TXT", ".TXT", true},       {"a\\b.Txt", ".Txt", true},
        {"notes.txt.bak", ".bak", false}, {"notes", "", false},            {"Tools.new\\Reader", "", false},
        {"dir.v2/notes", "", false},    {"C:.txt", ".txt", true},          {".txt", ".txt", true},
        {"a.tar.gz", ".gz", false},     {"", "", false},                   {"C:x.", ".", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionOf(c.name), c.extension) << c.name;
        EXPECT_EQ(IsTopicFile(c.name), c.topic) << c.name;
        EXPECT_FALSE(IsPictureFile(c.name)) << c.name;
    }
}

} // namespace
