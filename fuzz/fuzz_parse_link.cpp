// ParseLink takes any text: a complete record, and a bare web address kept whole.
#include "content/link.h"
#include "content/text_utils.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string line(reinterpret_cast<const char*>(data), size);
    const TLink link = ParseLink(line);
    FUZZ_CHECK(link == ParseLink(line));
    const TTagAndCaption head = ParseTagAndCaption(line);
    FUZZ_CHECK(head.Tag == link.Tag && head.Caption == link.Caption);
    FUZZ_CHECK(link.NodeType >= tNone && link.NodeType <= tTopic);
    FUZZ_CHECK(link.NodeType == NodeTypeOf(link.TypeName));
    FUZZ_CHECK(link.ImageIndex == 0);
    FUZZ_CHECK(link.ParamValue == ReadWholeNumber(link.ParamText).value_or(0));
    FUZZ_CHECK(link.Tag.empty() || (link.Tag.front() == '[' && link.Tag.back() == ']'));

    // "http:" or "https:" then text without "#" or ">": the whole line is the target.
    const std::string scheme = line.find(':') == std::string::npos ? std::string() : AsciiUpper(line.substr(0, line.find(':')));
    if ((scheme == "HTTP" || scheme == "HTTPS") && line.find_first_of("#>") == std::string::npos)
        FUZZ_CHECK(link.Target == line);
    // With a fragment: still the whole address, when nothing after "#" reads as more fields.
    const auto hash = line.find('#');
    if ((scheme == "HTTP" || scheme == "HTTPS") && hash != std::string::npos && hash + 1 < line.size()
        && line.find_first_of(":>", hash) == std::string::npos && line.find('>') == std::string::npos
        && line.find(' ') == std::string::npos)
        FUZZ_CHECK(link.Target == line);
    if (line.find(':') == std::string::npos)
        FUZZ_CHECK(link.Target.empty());
    return 0;
}
