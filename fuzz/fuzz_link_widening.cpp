// The widening of a double-clicked word on any text with any selection: what it takes is a
// piece of the text around the word, and the link has no edge characters at its ends.
#include "fuzz_check.h"
#include "view/link_widening.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const bool wraps = data[0] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 3), static_cast<qsizetype>(size - 3));
    // The text's first line is the previous display line, the rest the word's display line.
    const qsizetype newline = text.indexOf(u'\n');
    const QString previous = newline < 0 ? QString() : text.left(newline);
    const QString line = newline < 0 ? text : text.mid(newline + 1);
    const qsizetype from = line.isEmpty() ? 0 : data[1] % (line.size() + 1);
    const qsizetype to = from + (line.isEmpty() ? 0 : data[2] % (line.size() - from + 1));

    int trimmed = 0;
    const QString word = TrimEdgeRight(TrimEdgeLeft(line.mid(from, to - from), trimmed));
    const qsizetype start = from + trimmed;
    const TWidening widening = WidenLink(word, line.left(start), line.mid(start + word.size()), wraps ? &previous : nullptr);

    FUZZ_CHECK(widening.Result.startsWith(widening.Prefix));
    FUZZ_CHECK(widening.Result.mid(widening.Prefix.size()).startsWith(word));
    FUZZ_CHECK((wraps ? previous + line : line).contains(widening.Result));
    FUZZ_CHECK(widening.Result.contains(widening.Link));
    if (!widening.Link.isEmpty()) {
        FUZZ_CHECK(!EdgeChars.contains(widening.Link.front()));
        FUZZ_CHECK(!EdgeChars.contains(widening.Link.back()));
    }
    return 0;
}
