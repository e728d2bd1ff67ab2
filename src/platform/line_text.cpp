#include "platform/line_text.h"

#include "content/errors.h"
#include "platform/large_buffers.h"
#include "platform/parallel.h"
#include "platform/utf8_fold.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

using Byte = unsigned char;

// UTF-16 characters in well-formed UTF-8: one for every byte that does not continue a
// sequence, and one more for every four-byte sequence. Branch-free, so the compiler
// vectorises it.
std::uint32_t CharactersIn(const Byte* bytes, std::size_t count)
{
    std::uint32_t characters = 0;
    for (std::size_t i = 0; i < count; ++i)
        characters += static_cast<std::uint32_t>(static_cast<signed char>(bytes[i]) > -65) + (bytes[i] >= 0xF0);
    return characters;
}

// The number of set bits, without relying on a processor instruction the baseline lacks.
unsigned BitCount(std::uint32_t v)
{
    v = v - ((v >> 1) & 0x55555555u);
    v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
    return (((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
}

// The hash a head line's tag key is filed under; 0 stands for a line without a key.
std::uint64_t KeyHash(std::string_view key)
{
    const std::uint64_t hash = std::hash<std::string_view>()(key);
    return hash != 0 ? hash : 1;
}

// The hash of the key of the line that begins at start with "[", or 0 when the line holds no
// "]". Taken while the line is being indexed, when its bytes are at hand.
std::uint64_t KeyHashOfLineAt(const Byte* data, std::size_t size, std::size_t start)
{
    std::size_t close = start;
    while (close < size && data[close] != ']' && data[close] != '\n')
        ++close;
    if (close == size || data[close] != ']')
        return 0;
    return KeyHash(std::string_view(reinterpret_cast<const char*>(data) + start, close + 1 - start));
}

struct TBracketTables {
    std::vector<std::uint32_t>& Lines;
    std::vector<std::uint64_t>& KeyHashes;
};

// Indexes the lines of data[begin, end), where begin starts a line: for every line feed, the
// start of the next line in bytes (counted from the text's start) and in characters (from
// begin); the lines that begin with "[", numbered from the range's first line as 0, with the
// hashes of their keys. Returns the characters of the range.
template <typename CountBits>
[[gnu::always_inline]] inline std::uint32_t IndexLinesCounting(const Byte* data, std::size_t size, std::size_t begin, std::size_t end,
                                                               std::vector<std::uint32_t>& lineBytes, std::vector<std::uint32_t>& lineChars,
                                                               TBracketTables brackets, CountBits countBits)
{
    const std::size_t lineBase = lineBytes.size();  // tables that already hold lines go on after them
    const auto lineEnds = [&](std::size_t feed, std::uint32_t charactersBefore) {
        if (feed + 1 < size && data[feed + 1] == '[') {
            brackets.Lines.push_back(static_cast<std::uint32_t>(lineBytes.size() - lineBase + 1));
            brackets.KeyHashes.push_back(KeyHashOfLineAt(data, size, feed + 1));
        }
        lineBytes.push_back(static_cast<std::uint32_t>(feed + 1));
        lineChars.push_back(charactersBefore + 1);
    };
    std::uint32_t characters = 0;
    std::size_t i = begin;
#ifdef __SSE2__
    // Sixteen bytes at a time: masks of the line feeds, of the bytes that begin a character
    // and of those that begin a four-byte sequence (two UTF-16 characters). Compared as
    // signed bytes, those that begin a character are above -65 (0xBF), the four-byte leads
    // lie from -16 (0xF0) to -1.
    const __m128i feed = _mm_set1_epi8('\n'), beforeBegin = _mm_set1_epi8(-65), beforeFour = _mm_set1_epi8(-17);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= end; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        // Both masks in one word: the bytes beginning a character low, the four-byte leads high.
        const std::uint32_t counted = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(block, beforeBegin)))
                                      | static_cast<std::uint32_t>(_mm_movemask_epi8(
                                            _mm_and_si128(_mm_cmpgt_epi8(block, beforeFour), _mm_cmplt_epi8(block, zero)))) << 16;
        for (auto feeds = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, feed))); feeds; feeds &= feeds - 1) {
            const std::uint32_t before = (feeds & -feeds) - 1;  // the bytes before this line feed
            lineEnds(i + static_cast<std::size_t>(std::countr_zero(feeds)), characters + countBits(counted & (before | before << 16)));
        }
        characters += countBits(counted);
    }
#endif
    for (; i < end; ++i) {
        if (data[i] == '\n')
            lineEnds(i, characters);
        characters += CharactersIn(data + i, 1);
    }
    return characters;
}

std::uint32_t IndexLinesPortable(const Byte* data, std::size_t size, std::size_t begin, std::size_t end, std::vector<std::uint32_t>& lineBytes,
                         std::vector<std::uint32_t>& lineChars, TBracketTables brackets)
{
    return IndexLinesCounting(data, size, begin, end, lineBytes, lineChars, brackets, BitCount);
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same with the processor's own bit count, which nearly every x86-64 processor has
// though the baseline the program is built for does not.
[[gnu::target("popcnt")]] std::uint32_t IndexLinesPopcnt(const Byte* data, std::size_t size, std::size_t begin, std::size_t end,
                                                          std::vector<std::uint32_t>& lineBytes, std::vector<std::uint32_t>& lineChars,
                                                          TBracketTables brackets)
{
    return IndexLinesCounting(data, size, begin, end, lineBytes, lineChars, brackets,
                              [](std::uint32_t bits) { return static_cast<unsigned>(__builtin_popcount(bits)); });
}
#endif

// Indexes with the fastest bit count the processor has.
std::uint32_t IndexLinesHere(const Byte* data, std::size_t size, std::size_t begin, std::size_t end, std::vector<std::uint32_t>& lineBytes,
                             std::vector<std::uint32_t>& lineChars, TBracketTables brackets)
{
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool popcnt = __builtin_cpu_supports("popcnt");
    if (popcnt)
        return IndexLinesPopcnt(data, size, begin, end, lineBytes, lineChars, brackets);
#endif
    return IndexLinesPortable(data, size, begin, end, lineBytes, lineChars, brackets);
}

// The line up to and including its first "]": the key a head line is indexed under.
std::string_view TagKeyOf(std::string_view line)
{
    const std::size_t close = line.find(']');
    return close == std::string_view::npos ? std::string_view() : line.substr(0, close + 1);
}

template <typename T>
void ReserveLarge(std::vector<T>& table, std::size_t count)
{
    table.clear();
    table.reserve(count);
    PreferHugePages(table.data(), count * sizeof(T));
}

} // namespace

QString DecodeUtf8(std::string_view Utf8)
{
    // fromUtf8 drops one leading mark from whatever it is given, so the leading marks are
    // taken over here, however many there are.
    QString marks;
    while (Utf8.starts_with("\xEF\xBB\xBF")) {
        marks += QChar(0xFEFF);
        Utf8.remove_prefix(3);
    }
    return marks + QString::fromUtf8(Utf8.data(), static_cast<qsizetype>(Utf8.size()));
}

TLineText::TLineText() = default;

TLineText TLineText::FromUtf8(QByteArray Utf8)
{
    if (static_cast<std::uint64_t>(Utf8.size()) >= std::numeric_limits<std::uint32_t>::max())
        throw TUserError("Text je väčší ako 4 GB; taký čítačka neudrží.");
    TLineText text;
    text.utf8_ = std::move(Utf8);
    const auto* data = reinterpret_cast<const Byte*>(text.utf8_.constData());
    const std::size_t size = static_cast<std::size_t>(text.utf8_.size());
    // Room for lines of 32 bytes on average; a text of shorter lines grows the tables.
    ReserveLarge(text.lineBytes_, size / 32 + 1);
    ReserveLarge(text.lineChars_, size / 32 + 1);
    text.lineBytes_.push_back(0);
    text.lineChars_.push_back(0);
    if (size > 0 && data[0] == '[') {
        text.bracketLines_.push_back(0);
        text.bracketKeyHashes_.push_back(KeyHashOfLineAt(data, size, 0));
    }
    const TBracketTables brackets{text.bracketLines_, text.bracketKeyHashes_};

    // A large text is indexed in two halves at once, the second from the line that begins
    // nearest after its middle; its tables are then appended to the first's.
    const Byte* middleFeed = size >= ParallelFromBytes ? static_cast<const Byte*>(std::memchr(data + size / 2, '\n', size - size / 2)) : nullptr;
    if (!middleFeed) {
        text.length_ = IndexLinesHere(data, size, 0, size, text.lineBytes_, text.lineChars_, brackets);
        return text;
    }
    const auto middle = static_cast<std::size_t>(middleFeed - data) + 1;
    std::uint32_t firstCharacters = 0, secondCharacters = 0;
    std::vector<std::uint32_t> bytes, characters, secondBrackets;
    std::vector<std::uint64_t> secondKeyHashes;
    RunBoth([&] { firstCharacters = IndexLinesHere(data, size, 0, middle, text.lineBytes_, text.lineChars_, brackets); },
            [&] { secondCharacters = IndexLinesHere(data, size, middle, size, bytes, characters, {secondBrackets, secondKeyHashes}); });
    const auto firstLineOfSecond = static_cast<std::uint32_t>(text.lineBytes_.size() - 1);
    text.lineBytes_.insert(text.lineBytes_.end(), bytes.begin(), bytes.end());
    for (const std::uint32_t c : characters)
        text.lineChars_.push_back(firstCharacters + c);
    for (const std::uint32_t line : secondBrackets)
        text.bracketLines_.push_back(firstLineOfSecond + line);
    text.bracketKeyHashes_.insert(text.bracketKeyHashes_.end(), secondKeyHashes.begin(), secondKeyHashes.end());
    text.length_ = firstCharacters + secondCharacters;
    return text;
}

TLineText TLineText::FromText(const QString& Text)
{
    return FromUtf8(Text.toUtf8());
}

std::size_t TLineText::ByteEnd(std::size_t line) const
{
    return line + 1 < lineBytes_.size() ? lineBytes_[line + 1] - 1 : static_cast<std::size_t>(utf8_.size());
}

std::string_view TLineText::TagKey(std::uint32_t line) const
{
    return TagKeyOf(LineUtf8(static_cast<int>(line)));
}

std::string_view TLineText::LineUtf8(int Index) const
{
    if (Index < 0 || Index >= LineCount())
        return {};
    const auto line = static_cast<std::size_t>(Index);
    return std::string_view(utf8_.constData() + lineBytes_[line], ByteEnd(line) - lineBytes_[line]);
}

QString TLineText::Line(int Index) const
{
    const std::string_view line = LineUtf8(Index);
    return DecodeUtf8(line);
}

qsizetype TLineText::LineLength(int Index) const
{
    if (Index < 0 || Index >= LineCount())
        return 0;
    const auto line = static_cast<std::size_t>(Index);
    const qsizetype end = line + 1 < lineChars_.size() ? lineChars_[line + 1] - 1 : length_;
    return end - lineChars_[line];
}

bool TLineText::LineBeginsWith(int Index, QChar Character) const
{
    const std::string_view line = LineUtf8(Index);
    if (line.empty())
        return false;
    if (Character.unicode() < 0x80)
        return line.front() == static_cast<char>(Character.unicode());
    const std::string_view first = line.substr(0, Utf8SequenceLength(static_cast<Byte>(line.front())));
    return DecodeUtf8(first).startsWith(Character);
}

int TLineText::LineOf(qsizetype Position) const
{
    const auto position = static_cast<std::uint32_t>(std::clamp<qsizetype>(Position, 0, length_));
    const auto after = std::upper_bound(lineChars_.begin(), lineChars_.end(), position);
    return static_cast<int>(after - lineChars_.begin()) - 1;
}

qsizetype TLineText::LineOfByte(std::size_t byte) const
{
    const auto after = std::upper_bound(lineBytes_.begin(), lineBytes_.end(), byte);
    return (after - lineBytes_.begin()) - 1;
}

QString TLineText::Mid(qsizetype Position, qsizetype Count) const
{
    const qsizetype start = std::clamp<qsizetype>(Position, 0, length_);
    const qsizetype end = start + std::clamp<qsizetype>(Count, 0, length_ - start);
    if (end == start)
        return {};
    // Decode the whole lines the range touches, then cut: a position may fall between the
    // two halves of a surrogate pair, which no byte offset can name.
    const auto first = static_cast<std::size_t>(LineOf(start)), last = static_cast<std::size_t>(LineOf(end));
    const QString lines = DecodeUtf8(std::string_view(utf8_.constData() + lineBytes_[first], ByteEnd(last) - lineBytes_[first]));
    return lines.mid(start - lineChars_[first], end - start);
}

int TLineText::FirstLineLongerThan(qsizetype Characters) const
{
    for (int line = 0; line < LineCount(); ++line)
        if (LineLength(line) > Characters)
            return line;
    return -1;
}

int TLineText::FirstLineStartingWith(const QString& Text) const
{
    const QByteArray utf8 = Text.toUtf8();
    if (DecodeUtf8(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))) != Text)
        return -1;  // unpaired surrogate halves: no line of well-formed text begins with them
    const std::string_view wanted(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const bool tagForm = wanted.starts_with('[') && wanted.find(']') == wanted.size() - 1;
    if (!tagForm) {
        for (int line = 0; line < LineCount(); ++line)
            if (LineUtf8(line).starts_with(wanted))
                return line;
        return -1;
    }
    // A table of twice as many slots as head lines, made on first use from the key hashes
    // taken while indexing. A slot holds the number of a head line among them plus one (0:
    // empty); a key is read from its line only when the whole hashes agree.
    const std::size_t mask = std::bit_ceil(2 * bracketLines_.size() + 2) - 1;
    const auto slotOf = [&](std::uint64_t hash, const auto& sameKey) {
        std::size_t slot = hash & mask;
        while (tagSlots_[slot] != 0 && !(bracketKeyHashes_[tagSlots_[slot] - 1] == hash && sameKey(bracketLines_[tagSlots_[slot] - 1])))
            slot = (slot + 1) & mask;
        return slot;
    };
    if (tagSlots_.empty()) {
        tagSlots_.assign(mask + 1, 0);
        for (std::size_t k = 0; k < bracketLines_.size(); ++k) {
            const std::uint32_t line = bracketLines_[k];
            if (bracketKeyHashes_[k] == 0)
                continue;
            std::uint32_t& slot = tagSlots_[slotOf(bracketKeyHashes_[k], [&](std::uint32_t other) { return TagKey(other) == TagKey(line); })];
            if (slot == 0)  // the first line with a key stays
                slot = static_cast<std::uint32_t>(k + 1);
        }
    }
    const std::uint32_t found = tagSlots_[slotOf(KeyHash(wanted), [&](std::uint32_t other) { return TagKey(other) == wanted; })];
    return found == 0 ? -1 : static_cast<int>(bracketLines_[found - 1]);
}

std::size_t TLineText::ByteAtOrAfter(qsizetype Position) const
{
    // Well-formed UTF-8 cannot match a needle in the middle of a sequence, so a search that
    // starts on the next boundary loses nothing.
    const auto line = static_cast<std::size_t>(LineOf(Position));
    const auto* data = reinterpret_cast<const Byte*>(utf8_.constData());
    std::size_t byte = lineBytes_[line];
    for (qsizetype characters = lineChars_[line]; characters < Position && byte < ByteEnd(line);) {
        const std::size_t length = Utf8SequenceLength(data[byte]);
        characters += length == 4 ? 2 : 1;
        byte += length;
    }
    return byte;
}

qsizetype TLineText::FindFolded(const QString& Needle, qsizetype From, const TCharMap& Fold) const
{
    const qsizetype from = std::max<qsizetype>(From, 0);
    if (from > length_)
        return -1;
    if (Needle.isEmpty())
        return from;
    const QByteArray needle = Needle.toUtf8();
    const bool bytewise = DecodeUtf8(std::string_view(needle.constData(), static_cast<std::size_t>(needle.size()))) == Needle && FoldsByteForByte(Fold);
    const std::optional<qsizetype> found = bytewise ? FindFoldedUtf8(utf8_, needle, static_cast<qsizetype>(ByteAtOrAfter(from)), Fold) : std::nullopt;
    if (!found)  // a needle or a map that the bytes cannot stand for: character by character
        return Fold.Applied(Whole()).indexOf(Needle, from);
    if (*found < 0)
        return -1;
    const auto match = static_cast<std::size_t>(*found);
    const auto line = static_cast<std::size_t>(LineOfByte(match));
    return lineChars_[line] + CharactersIn(reinterpret_cast<const Byte*>(utf8_.constData()) + lineBytes_[line], match - lineBytes_[line]);
}
