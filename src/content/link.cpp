#include "content/link.h"

#include "content/text_utils.h"

#include <algorithm>
#include <array>
#include <utility>

TLink CurrentLink;
TLink TopicLink;

namespace {

constexpr std::string_view Blanks = " \t";

struct HeadFields {
    std::string Caption, ImageName, TypeName;
};

// "caption|icon|type": two fields mean caption and type; a third bar ends the record.
HeadFields SplitHeadFields(std::string Head)
{
    HeadFields fields;
    fields.Caption = SplitAt("|", Head);
    if (Head.empty()) {
        fields.ImageName = "iEmpty";
        fields.TypeName = "tDefault";
        return fields;
    }
    std::string second = SplitAt("|", Head);
    if (Head.empty()) {
        fields.ImageName = "iEmpty";
        fields.TypeName = std::move(second);
        return fields;
    }
    fields.ImageName = std::move(second);
    fields.TypeName = SplitAt("|", Head);
    return fields;
}

struct Head {
    std::string Tag;
    std::string_view Fields;  // "caption|icon|type", blanks before it taken off
};

// The text before the first colon: the tag, then the fields.
Head ParseHead(std::string_view Text)
{
    const auto trimmed = [](std::string_view text) { return text.substr(std::min(text.find_first_not_of(Blanks), text.size())); };
    Head result;
    std::string_view head = trimmed(Text);
    if (!head.empty() && head.front() == '[') {
        if (const auto close = head.find(']'); close != std::string_view::npos) {
            result.Tag = std::string(head.substr(0, close + 1));
            head.remove_prefix(close + 1);
        }
    }
    result.Fields = trimmed(head);
    return result;
}

std::string Unescaped(std::string_view Fields)
{
    return ReplaceAll(Fields, "#3A", ":");
}

// Cut at the first colon; without one the whole line is the head and the tail is empty.
std::pair<std::string_view, std::string_view> SplitAtFirstColon(std::string_view Line)
{
    const auto colon = Line.find(':');
    if (colon == std::string_view::npos)
        return {Line, {}};
    return {Line.substr(0, colon), Line.substr(colon + 1)};
}

void SplitTail(std::string Tail, TLink& Link)
{
    if (Tail.find('#') != std::string::npos) {
        Link.Target = TrimRightSpaces(TrimLeftSpaces(SplitAt("#", Tail)));
        Link.Anchor = SplitAt(":", Tail);
        Link.ParamText = SplitAt(">", Tail);
        Link.ModeText = std::move(Tail);
    } else if (Tail.find('>') != std::string::npos) {
        Link.Target = TrimRightSpaces(TrimLeftSpaces(SplitAt(">", Tail)));
        Link.ModeText = std::move(Tail);
    } else {
        Link.Target = std::move(Tail);
    }
}

// A bare address was cut apart at its first colon; the scheme word became the caption.
void CompleteAddress(TLink& Link)
{
    const std::string scheme = AsciiUpper(Link.Caption);
    if (scheme == "HTTP" || scheme == "HTTPS") {
        Link.Target = Link.Caption + ":" + Link.Target;
        if (!Link.Anchor.empty())
            Link.Target += "#" + Link.Anchor;
    } else if (scheme == "WWW") {
        if (AsciiUpper(std::string_view(Link.Target).substr(0, 4)) != "HTTP")
            Link.Target = "HTTP://" + Link.Target;
    } else if (scheme == "MAILTO" || scheme == "EMAIL" || scheme == "E-MAIL" || scheme == "MAIL") {
        Link.Target = "mailto:" + Link.Target;
    }
}

int32_t ModeOf(const std::string& ModeText)
{
    if (ModeText.empty() || ModeText == "Default")
        return 0;
    if (const auto number = ReadWholeNumber(ModeText))
        return *number;
    return ModeText == "PopUp" ? 3 : 0;
}

} // namespace

TNodeType NodeTypeOf(std::string_view TypeName)
{
    static constexpr std::array<std::pair<std::string_view, TNodeType>, 10> keywords{{
        {"tHome", tHome},
        {"tNode", tNode},
        {"tLeafNode", tLeafNode},
        {"tEmpty", tEmpty},
        {"tThisComp", tThisComp},
        {"tDisk", tDisk},
        {"tDir", tDir},
        {"tDirUp", tDirUp},
        {"tFile", tFile},
        {"tTopic", tTopic},
    }};
    for (const auto& [keyword, type] : keywords)
        if (keyword == TypeName)
            return type;
    return tNone;
}

TLink ParseLink(std::string_view Line)
{
    TLink link;
    const auto [headText, tail] = SplitAtFirstColon(Line);
    Head head = ParseHead(headText);
    HeadFields fields = SplitHeadFields(Unescaped(head.Fields));
    link.Tag = std::move(head.Tag);
    link.Caption = std::move(fields.Caption);
    link.ImageName = std::move(fields.ImageName);
    link.TypeName = std::move(fields.TypeName);

    // Completion mends an address that the first colon cut apart; a line without a colon
    // was not cut, so a caption such as "Mail" alone keeps its empty target.
    const bool hadColon = Line.find(':') != std::string_view::npos;
    SplitTail(std::string(tail), link);
    if (hadColon)
        CompleteAddress(link);

    link.NodeType = NodeTypeOf(link.TypeName);
    link.ImageIndex = 0;
    link.ParamValue = link.ParamText.empty() ? 0 : ReadWholeNumber(link.ParamText).value_or(0);
    link.Mode = ModeOf(link.ModeText);
    return link;
}

TTagAndCaption ParseTagAndCaption(std::string_view Line)
{
    Head head = ParseHead(SplitAtFirstColon(Line).first);
    // The caption is the first field; "|" is neither in "#3A" nor in ":", so cutting before
    // or after unescaping gives the same.
    return {std::move(head.Tag), Unescaped(head.Fields.substr(0, head.Fields.find('|')))};
}
