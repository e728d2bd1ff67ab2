/*
 * Finds a needle in UTF-8 text as if every character of the text had been passed through a
 * TCharMap, without building a folded copy. FoldsByteForByte checks the condition on the map that
 * the search relies on. FindFoldedUtf8 picks the needle character whose possible lead bytes are
 * rarest in a sample of the text and scans for those bytes, sixteen at a time under SSE2 and then
 * one by one. At each hit it folds the text character by character through FoldCharacter and
 * compares the result with the needle.
 */
#include "platform/utf8_fold.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

std::size_t Utf8SequenceLength(unsigned char Lead)
{
    // Bytes 0x80 to 0xBF fall through to 1. For instance, 0xC3 gives 2, 0xE2 gives 3, and every
    // byte from 0xF0 up gives 4.
    return Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
}

QString TCharMap::Applied(QString Text) const
{
    // Each UTF-16 unit is mapped on its own, so a surrogate half goes through the map like any
    // other unit.
    for (QChar& c : Text)
        c = QChar((*this)(c.unicode()));
    return Text;
}

namespace {

using Byte = unsigned char;

std::size_t Utf8Length(char16_t c)
{
    return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

bool IsSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

} // namespace

bool FoldsByteForByte(const TCharMap& Fold)
{
    for (std::size_t c = 0; c < Fold.Map.size(); ++c) {
        const auto from = static_cast<char16_t>(c), to = Fold.Map[c];
        if (from == to)
            continue;
        if (from == u'\n' || to == u'\n' || IsSurrogate(from) || IsSurrogate(to) || Utf8Length(from) != Utf8Length(to))
            return false;
    }
    return true;
}

namespace {

Byte LeadByteOf(char16_t c)
{
    // Gives the first UTF-8 byte of a character: U+00E1 gives 0xC0 | 0x03 = 0xC3, and U+20AC gives
    // 0xE0 | 0x02 = 0xE2.
    return static_cast<Byte>(c < 0x80 ? c : c < 0x800 ? 0xC0 | (c >> 6) : 0xE0 | (c >> 12));
}

// Writes the fold of the character that begins at in (length bytes) to out, as many bytes;
// four-byte characters stay as they are.
void FoldCharacter(const Byte* in, std::size_t length, Byte* out, const TCharMap& fold)
{
    // Decodes one- to three-byte sequences; for example, C3 A1 becomes 0xC0 | 0x21 = U+00E1. A
    // lone byte from 0x80 up, a three-byte length whose lead is 0xF0 or more, and four-byte
    // sequences are copied unchanged.
    char16_t c = 0;
    if (length == 1 && in[0] < 0x80)
        c = in[0];
    else if (length == 2)
        c = static_cast<char16_t>(((in[0] & 0x1F) << 6) | (in[1] & 0x3F));
    else if (length == 3 && in[0] < 0xF0)
        c = static_cast<char16_t>(((in[0] & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F));
    else {
        std::memcpy(out, in, length);
        return;
    }
    // Re-encodes in as many bytes as were read, which fits only because a byte-for-byte fold keeps
    // each character's encoded length.
    const char16_t folded = fold(c);
    if (length == 1) {
        out[0] = static_cast<Byte>(folded);
    } else if (length == 2) {
        out[0] = static_cast<Byte>(0xC0 | (folded >> 6));
        out[1] = static_cast<Byte>(0x80 | (folded & 0x3F));
    } else {
        out[0] = static_cast<Byte>(0xE0 | (folded >> 12));
        out[1] = static_cast<Byte>(0x80 | ((folded >> 6) & 0x3F));
        out[2] = static_cast<Byte>(0x80 | (folded & 0x3F));
    }
}

} // namespace

std::optional<qsizetype> FindFoldedUtf8(QByteArrayView Text, QByteArrayView Needle, qsizetype From, const TCharMap& Fold)
{
    const auto* in = reinterpret_cast<const Byte*>(Text.data());
    const auto* needle = reinterpret_cast<const Byte*>(Needle.data());
    const auto size = static_cast<std::size_t>(Text.size()), length = static_cast<std::size_t>(Needle.size());
    const auto from = static_cast<std::size_t>(std::max<qsizetype>(From, 0));
    // An empty needle matches at From itself.
    if (length == 0)
        return From;
    // The needle's character to look for first: the one whose candidate bytes (those that
    // begin a character folding to one that begins as it does) are rarest in a sample of the
    // text, so that few places need a closer look. A character that more than three bytes
    // can begin is not taken.
    std::array<std::uint32_t, 256> sample{};
    // Counts byte values over at most 8192 bytes from the start position.
    for (std::size_t i = from; i < std::min(size, from + 8192); ++i)
        ++sample[in[i]];
    std::size_t anchor = length, best = SIZE_MAX;
    std::array<Byte, 3> leads{};
    std::size_t leadCount = 0;
    for (std::size_t at = 0; at < length; at += Utf8SequenceLength(needle[at])) {
        std::array<Byte, 4> bytes{needle[at]};
        std::size_t count = 1;
        // Collects the candidates for one needle character: its own lead byte, plus the lead byte
        // of every character that folds to a different character with that same lead. Reaching
        // four candidates stops the loop and rules the character out. Example: with a map sending
        // 'a' to 'A', the needle's 'A' gets {0x41, 0x61}.
        for (std::size_t c = 0; c < Fold.Map.size() && count < bytes.size(); ++c) {
            const Byte lead = LeadByteOf(static_cast<char16_t>(c));
            if (Fold.Map[c] != c && LeadByteOf(Fold.Map[c]) == needle[at]
                && std::find(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count), lead) == bytes.begin() + static_cast<std::ptrdiff_t>(count))
                bytes[count++] = lead;
        }
        std::size_t seen = 0;
        for (std::size_t k = 0; k < count; ++k)
            seen += sample[bytes[k]];
        // The fewest sampled occurrences wins; on a tie the earlier character stays.
        if (count <= leads.size() && seen < best) {
            best = seen;
            anchor = at;
            std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count), leads.begin());
            leadCount = count;
        }
    }
    if (anchor == length)
        return std::nullopt;

    // Folds the text from a start one character at a time while it agrees with the needle.
    const auto matchesAt = [&](std::size_t at) {
        for (std::size_t j = 0; j < length;) {
            if (at + j >= size)
                return false;
            // Clamped so that a sequence cut off by the end of the text is not read past that end.
            const std::size_t sequence = std::min(Utf8SequenceLength(in[at + j]), size - at - j);
            if (j + sequence > length)
                return false;
            Byte folded[4];
            FoldCharacter(in + at + j, sequence, folded, Fold);
            if (std::memcmp(folded, needle + j, sequence) != 0)
                return false;
            j += sequence;
        }
        return true;
    };
    // A match begins as many bytes before its anchor character as the needle's does.
    std::size_t i = from + anchor;
#ifdef __SSE2__
    const __m128i first = _mm_set1_epi8(static_cast<char>(leads[0]));
    const __m128i second = _mm_set1_epi8(static_cast<char>(leadCount > 1 ? leads[1] : leads[0]));
    const __m128i third = _mm_set1_epi8(static_cast<char>(leadCount > 2 ? leads[2] : leads[0]));
    for (; i + 16 <= size; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        auto hits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, first), _mm_cmpeq_epi8(block, second)), _mm_cmpeq_epi8(block, third))));
        // Visits each set bit from the lowest: hits 0b100100 tries offsets 2 and then 5, each
        // moved back by the anchor's offset within the needle.
        for (; hits; hits &= hits - 1)
            if (const std::size_t at = i + static_cast<std::size_t>(std::countr_zero(hits)) - anchor; matchesAt(at))
                return static_cast<qsizetype>(at);
    }
#endif
    for (; i < size; ++i)
        if (std::find(leads.begin(), leads.begin() + static_cast<std::ptrdiff_t>(leadCount), in[i]) != leads.begin() + static_cast<std::ptrdiff_t>(leadCount)
            && matchesAt(i - anchor))
            return static_cast<qsizetype>(i - anchor);
    // A search that finds nothing yields -1; nothing at all is returned only when no anchor could
    // be chosen.
    return -1;
}
