/*
 * Table-driven tests of ParseLink, which splits a catalogue line into a TLink record, and of
 * NodeTypeOf. Each row lists only the fields that differ from TLink's defaults, using designated
 * initializers. The rows show the line's layout: a head before the first ':' holding an optional
 * [tag], the caption, then '|'-separated icon and type names. The tail after it holds the target,
 * then '#' anchor, ':' parameter and '>' mode. A head that names a web or mail scheme is joined
 * back into the target.
 */
#include "content/link.h"

#include <gtest/gtest.h>

#include <ostream>

// Shows the whole record when a row fails.
void PrintTo(const TLink& l, std::ostream* os)
{
    *os << "{Tag=\"" << l.Tag << "\" Caption=\"" << l.Caption << "\" ImageName=\"" << l.ImageName
        << "\" TypeName=\"" << l.TypeName << "\" Target=\"" << l.Target << "\" Anchor=\"" << l.Anchor
        << "\" ParamText=\"" << l.ParamText << "\" ModeText=\"" << l.ModeText << "\" ImageIndex=" << l.ImageIndex
        << " NodeType=" << l.NodeType << " ParamValue=" << l.ParamValue << " Mode=" << l.Mode << "}";
}

namespace {

// One table row: a label used for printing and as the test name, the input line and the whole
// expected record.
struct ParseCase {
    const char* name;
    std::string line;
    TLink expected;
};

// Prints only the label, so googletest's parameter descriptions stay short.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.name; }

class ParseLinkTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLinkTest, GivesRecord)
{
    // Compares whole records, which relies on TLink's operator==.
    EXPECT_EQ(ParseLink(GetParam().line), GetParam().expected);
}

const ParseCase ParseCases[] = {
    // Lines of the embedded catalogue.
    {"TitleNode", "[Title]   Titulná strana|iShow|tTopic:#:>",
     {.Tag = "[Title]", .Caption = "Titulná strana", .ImageName = "iShow", .TypeName = "tTopic", .NodeType = tTopic}},
    {"ProgramNode", "Kalkulačka|iCalc|tFile:Calc.exe#:>",
     {.Caption = "Kalkulačka", .ImageName = "iCalc", .TypeName = "tFile", .Target = "Calc.exe", .NodeType = tFile}},
    {"ProgramWithMode", "WordPad|iWordpad|tFile:write.exe#:0>-1",
     {.Caption = "WordPad", .ImageName = "iWordpad", .TypeName = "tFile", .Target = "write.exe", .ParamText = "0",
      .ModeText = "-1", .NodeType = tFile, .Mode = -1}},
    {"TopicFileWithAnchor", R"(Návod na použitie|iShow|tTopic:C:\Program Files\Citaren\Navod.txt#[Návod]:1186)",
     {.Caption = "Návod na použitie", .ImageName = "iShow", .TypeName = "tTopic",
      .Target = R"(C:\Program Files\Citaren\Navod.txt)", .Anchor = "[Návod]", .ParamText = "1186",
      .NodeType = tTopic, .ParamValue = 1186}},
    {"HeadLineWithPicture", "[BS 01]\tGalenit – Banská Štiavnica:1",
     {.Tag = "[BS 01]", .Caption = "Galenit – Banská Štiavnica", .ImageName = "iEmpty", .TypeName = "tDefault",
      .Target = "1"}},
    {"EscapedColonInCaption", "http#3A//www.citaren.example|iSVG|tFile:http://www.citaren.example#:>",
     {.Caption = "http://www.citaren.example", .ImageName = "iSVG", .TypeName = "tFile",
      .Target = "http://www.citaren.example", .NodeType = tFile}},
    {"TagAlone", "[Kvalita]", {.Tag = "[Kvalita]", .ImageName = "iEmpty", .TypeName = "tDefault"}},

    // Head: empty line, caption only, tags, blanks, escape, field counts, type case.
    {"EmptyLine", "", {.ImageName = "iEmpty", .TypeName = "tDefault"}},
    {"CaptionOnly", "Minerály", {.Caption = "Minerály", .ImageName = "iEmpty", .TypeName = "tDefault"}},
    {"OpenBracketWithoutClose", "[Title Titulná", {.Caption = "[Title Titulná", .ImageName = "iEmpty", .TypeName = "tDefault"}},
    {"CloseBracketOnlyInTail", "[Title:x]", {.Caption = "[Title", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "x]"}},
    {"BracketNotFirst", "x[Tag] y", {.Caption = "x[Tag] y", .ImageName = "iEmpty", .TypeName = "tDefault"}},
    {"BlanksAroundTagDroppedTrailingKept", " \t [Cena] \t Cena  \t|iShow|tTopic",
     {.Tag = "[Cena]", .Caption = "Cena  \t", .ImageName = "iShow", .TypeName = "tTopic", .NodeType = tTopic}},
    {"EscapeOnlyInHead", "A#3AB:b#3Ac", {.Caption = "A:B", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "b", .Anchor = "3Ac"}},
    {"CaptionAndType", "Skupina|tNode", {.Caption = "Skupina", .ImageName = "iEmpty", .TypeName = "tNode", .NodeType = tNode}},
    {"EmptyIconBetweenBars", "Skupina||tNode", {.Caption = "Skupina", .TypeName = "tNode", .NodeType = tNode}},
    {"BarWithNothingAfter", "Skupina|", {.Caption = "Skupina", .ImageName = "iEmpty", .TypeName = "tDefault"}},
    {"SecondFieldThenBarIsType", "Skupina|tNode|", {.Caption = "Skupina", .ImageName = "iEmpty", .TypeName = "tNode", .NodeType = tNode}},
    {"ThirdBarIgnored", "A|iX|tFile|junk|more", {.Caption = "A", .ImageName = "iX", .TypeName = "tFile", .NodeType = tFile}},
    {"TypeInOtherCase", "A|iShow|ttopic", {.Caption = "A", .ImageName = "iShow", .TypeName = "ttopic"}},
    {"NoCaption", "|iShow|tTopic:#", {.ImageName = "iShow", .TypeName = "tTopic", .NodeType = tTopic}},

    // Tail: with and without "#" and ">".
    {"TailTakenWhole", "A:  some target  ", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "  some target  "}},
    {"TailWithModeOnly", "A:  prog.exe  >PopUp",
     {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "prog.exe", .ModeText = "PopUp", .Mode = 3}},
    {"TargetKeepsTabs", "A:\tprog.exe #x", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "\tprog.exe", .Anchor = "x"}},
    {"GreaterBeforeColonBelongsToAnchor", "A:t#an>chor",
     {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "an>chor"}},
    {"ParamWithoutMode", "A:t#a:12", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ParamText = "12", .ParamValue = 12}},
    {"ParamNotANumber", "A:t#a:12x>", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ParamText = "12x"}},
    {"ParamOutside32Bits", "A:t#a:2147483648>", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ParamText = "2147483648"}},

    // Mode words and numbers.
    {"ModePopUp", "A:t#a:1>PopUp", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ParamText = "1", .ModeText = "PopUp", .ParamValue = 1, .Mode = 3}},
    {"ModePopUpOtherCase", "A:t#a:>popup", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ModeText = "popup"}},
    {"ModeDefault", "A:t#a:>Default", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ModeText = "Default"}},
    {"ModeNumberWithLetters", "A:t#a:>2b", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ModeText = "2b"}},
    {"ModeSmallest", "A:t#a:>-2147483648", {.Caption = "A", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "t", .Anchor = "a", .ModeText = "-2147483648", .Mode = INT32_MIN}},

    // Web and mail completion.
    {"BareWebAddress", "http://host/page", {.Caption = "http", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "http://host/page"}},
    {"WebAddressWithFragment", "http://host/page#frag",
     {.Caption = "http", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "http://host/page#frag", .Anchor = "frag"}},
    {"WebAddressWithPort", "HTTP://host:8080/a", {.Caption = "HTTP", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "HTTP://host:8080/a"}},
    {"SecureWebAddressKeptWhole", "https://host/page", {.Caption = "https", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "https://host/page"}},
    {"SecureWebAddressWithFragment", "HTTPS://host/page#top",
     {.Caption = "HTTPS", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "HTTPS://host/page#top", .Anchor = "top"}},
    {"WwwGetsScheme", "www:example.org", {.Caption = "www", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "HTTP://example.org"}},
    {"WwwKeepsExistingScheme", "Www:hTtPs://example.org", {.Caption = "Www", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "hTtPs://example.org"}},
    {"MailGetsScheme", "mail:jan@example.sk", {.Caption = "mail", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "mailto:jan@example.sk"}},
    {"EMailGetsScheme", "E-Mail:jan@example.sk", {.Caption = "E-Mail", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "mailto:jan@example.sk"}},
    {"MailtoAddress", "mailto:jan@example.sk", {.Caption = "mailto", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "mailto:jan@example.sk"}},
    {"SchemeWordWithoutColonGetsNoTarget", "Mail|iShow|tTopic", {.Caption = "Mail", .ImageName = "iShow", .TypeName = "tTopic", .NodeType = tTopic}},
    {"HttpWordAlone", "HTTP", {.Caption = "HTTP", .ImageName = "iEmpty", .TypeName = "tDefault"}},
    {"OtherSchemeUnchanged", "ftp://host/file", {.Caption = "ftp", .ImageName = "iEmpty", .TypeName = "tDefault", .Target = "//host/file"}},
};

// Each instance is named after its row's label, so labels must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ParseLinkTest, testing::ValuesIn(ParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NodeTypeOf, MatchesKeywordsExactly)
{
    // Only the exact keyword maps to its type. Other case, a trailing blank, a prefix, the empty
    // string and "tDefault" all give tNone.
    const std::pair<const char*, TNodeType> cases[] = {
        {"tHome", tHome}, {"tNode", tNode},   {"tLeafNode", tLeafNode}, {"tEmpty", tEmpty},   {"tThisComp", tThisComp},
        {"tDisk", tDisk}, {"tDir", tDir},     {"tDirUp", tDirUp},       {"tFile", tFile},     {"tTopic", tTopic},
        {"tDefault", tNone}, {"", tNone},     {"TTOPIC", tNone},        {"tTopic ", tNone},   {"tDi", tNone},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(NodeTypeOf(name), type) << '"' << name << '"';
}

} // namespace
