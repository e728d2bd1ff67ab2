// Tree definition text: a tree whose depths step by at most one, or an error at a line of
// the text, with the nodes before it.
#include "content/tree_text.h"
#include "fuzz_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TTreeText tree = ParseTreeText(text);
    const size_t lines = SplitLines(text).size();
    if (tree.Error) {
        FUZZ_CHECK(tree.Error->Line >= 2 && tree.Error->Line <= lines);
        FUZZ_CHECK(tree.Items.size() == tree.Error->Line - 1);
        FUZZ_CHECK(!tree.Error->Message.empty());
    } else {
        FUZZ_CHECK(tree.Items.size() == lines);
    }
    for (size_t i = 0; i < tree.Items.size(); ++i) {
        const int previous = i == 0 ? -1 : tree.Items[i - 1].Depth;
        FUZZ_CHECK(tree.Items[i].Depth >= 0 && tree.Items[i].Depth <= previous + 1 && tree.Items[i].Depth <= MaxTreeDepth);
        FUZZ_CHECK(tree.Items[i].Text.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(HasChildren(tree.Items, i) == (i + 1 < tree.Items.size() && tree.Items[i + 1].Depth == tree.Items[i].Depth + 1));
    }
    return 0;
}
