#include "platform/utf8_fold.h"

#include "platform/large_buffers.h"
#include "platform/parallel.h"

#include <algorithm>
#include <bit>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

std::size_t Utf8SequenceLength(unsigned char Lead)
{
    return Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 1;
}

QString TCharMap::Applied(QString Text) const
{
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

// The fold as tables: one byte for each ASCII character, the folded character for each of
// two bytes in UTF-8; three-byte characters ask the map. Only for maps that keep encoded
// lengths (FoldsByteForByte).
struct TByteFold {
    explicit TByteFold(const TCharMap& fold)
        : Fold(fold)
    {
        for (char16_t c = 0; c < 128; ++c) {
            Ascii[c] = static_cast<Byte>(fold(c));
            UpperCasesAscii = UpperCasesAscii && fold(c) == (c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c);
        }
        for (char16_t c = 0; c < 0x800; ++c)
            TwoBytes[c] = fold(c);
    }
    const TCharMap& Fold;
    Byte Ascii[128];
    char16_t TwoBytes[0x800];
    bool UpperCasesAscii = true;  // a to z become A to Z, the rest of ASCII stays
};

// Folds the one multi-byte sequence at in[i], length bytes long; four-byte characters stay.
void FoldSequence(const Byte* in, Byte* out, std::size_t i, std::size_t length, const TByteFold& fold)
{
    const Byte lead = in[i];
    if (length == 2) {
        const char16_t mapped = fold.TwoBytes[((lead & 0x1F) << 6) | (in[i + 1] & 0x3F)];
        out[i] = static_cast<Byte>(0xC0 | (mapped >> 6));
        out[i + 1] = static_cast<Byte>(0x80 | (mapped & 0x3F));
    } else if (length == 3 && lead < 0xF0) {
        const char16_t mapped = fold.Fold(static_cast<char16_t>(((lead & 0x0F) << 12) | ((in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F)));
        out[i] = static_cast<Byte>(0xE0 | (mapped >> 12));
        out[i + 1] = static_cast<Byte>(0x80 | ((mapped >> 6) & 0x3F));
        out[i + 2] = static_cast<Byte>(0x80 | (mapped & 0x3F));
    } else {
        std::memcpy(out + i, in + i, length);
    }
}

// Folds in[begin, end), both ends where a character begins.
void FoldRange(const Byte* in, Byte* out, std::size_t begin, std::size_t end, const TByteFold& fold)
{
    std::size_t i = begin;
#ifdef __SSE2__
    if (fold.UpperCasesAscii) {
        // Sixteen bytes at a time: the ASCII letters all at once, then each multi-byte
        // sequence that ends inside the block; one that runs over begins the next block.
        const __m128i beforeA = _mm_set1_epi8('a' - 1), afterZ = _mm_set1_epi8('z' + 1), caseBit = _mm_set1_epi8(0x20);
        const __m128i belowLead = _mm_set1_epi8(-64);
        while (i + 16 <= end) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(block, beforeA), _mm_cmplt_epi8(block, afterZ));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_xor_si128(block, _mm_and_si128(lower, caseBit)));
            const auto high = static_cast<std::uint32_t>(_mm_movemask_epi8(block));
            auto leads = high & ~static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmplt_epi8(block, belowLead)));
            std::size_t advance = 16;
            for (; leads; leads &= leads - 1) {
                const auto at = static_cast<std::size_t>(std::countr_zero(leads));
                const std::size_t length = std::min(Utf8SequenceLength(in[i + at]), end - i - at);
                if (at + length > 16) {
                    advance = at;
                    break;
                }
                FoldSequence(in, out, i + at, length, fold);
            }
            i += advance;
        }
    }
#endif
    while (i < end) {
        const Byte lead = in[i];
        if (lead < 0x80) {
            out[i++] = fold.Ascii[lead];
            continue;
        }
        const std::size_t length = std::min(Utf8SequenceLength(lead), end - i);
        FoldSequence(in, out, i, length, fold);
        i += length;
    }
}

} // namespace

QByteArray FoldUtf8(const QByteArray& Text, const TCharMap& Map)
{
    const auto* in = reinterpret_cast<const Byte*>(Text.constData());
    const std::size_t size = static_cast<std::size_t>(Text.size());
    QByteArray folded(Text.size(), Qt::Uninitialized);
    PreferHugePages(folded.data(), size);
    auto* out = reinterpret_cast<Byte*>(folded.data());
    const TByteFold fold(Map);
    if (size < ParallelFromBytes) {
        FoldRange(in, out, 0, size, fold);
        return folded;
    }
    // Two halves at once, cut where a character begins.
    std::size_t middle = size / 2;
    while (middle < size && (in[middle] & 0xC0) == 0x80)
        ++middle;
    RunBoth([&] { FoldRange(in, out, 0, middle, fold); }, [&] { FoldRange(in, out, middle, size, fold); });
    return folded;
}
