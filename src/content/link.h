#pragma once
// The node definition line: one text format for content tree nodes, topic head lines and
// links followed from a topic's text, e.g.
//   "[Title]   Titulná strana|iShow|tTopic:#:>"
//   "WordPad|iWordpad|tFile:write.exe#:0>-1"
// ParseLink turns a line into a TLink; everything else works on that record.

#include <cstdint>
#include <string>
#include <string_view>

enum TNodeType : int32_t {
    tNone = 0,
    tHome = 1,
    tNode = 2,
    tLeafNode = 3,
    tEmpty = 4,
    tThisComp = 5,
    tDisk = 6,
    tDir = 7,
    tDirUp = 8,
    tFile = 9,
    tTopic = 10,
};

struct TLink {
    std::string Tag{};        // "[Title]", brackets included
    std::string Caption{};    // shown in the tree; a head line's topic title
    std::string ImageName{};  // icon name as written
    std::string TypeName{};   // node type keyword as written
    std::string Target{};     // file, program or address; a head line's picture number
    std::string Anchor{};     // after "#", up to ":"
    std::string ParamText{};  // after the anchor's ":", up to ">"
    std::string ModeText{};   // after ">"
    int32_t ImageIndex = 0;
    TNodeType NodeType = tNone;
    int32_t ParamValue = 0;
    int32_t Mode = 0;       // 3 for "PopUp", else the number written, else 0

    bool operator==(const TLink&) const = default;
};

// Never fails: any text gives a complete record.
TLink ParseLink(std::string_view Line);

// The tag and the caption alone, as ParseLink gives them: all that a list of topics shows,
// at a fraction of the work.
struct TTagAndCaption {
    std::string Tag, Caption;
};
TTagAndCaption ParseTagAndCaption(std::string_view Line);

// Exact, case-sensitive match of the ten keywords; anything else is tNone.
TNodeType NodeTypeOf(std::string_view TypeName);

// The node or link acted on last, and the head line that the last topic lookup parsed.
extern TLink CurrentLink;
extern TLink TopicLink;
