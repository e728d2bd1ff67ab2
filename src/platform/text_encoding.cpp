#include "platform/text_encoding.h"

#include "platform/parallel.h"

#include <QStringDecoder>

#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// CR LF, CR and LF all end a line; the text keeps line feeds only, and no line end after
// the last line. Works in place: the text only shrinks.
void JoinLines(QByteArray& text)
{
    if (std::memchr(text.constData(), '\r', static_cast<size_t>(text.size()))) {
        char* data = text.data();
        qsizetype out = 0;
        for (qsizetype i = 0, size = text.size(); i < size; ++i) {
            if (data[i] != '\r') {
                data[out++] = data[i];
                continue;
            }
            data[out++] = '\n';
            if (i + 1 < size && data[i + 1] == '\n')
                ++i;
        }
        text.truncate(out);
    }
    if (text.endsWith('\n'))
        text.chop(1);
}

QByteArray JoinedUtf8(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    JoinLines(utf8);
    return utf8;
}

// Text in an 8-bit code page; an unknown code page takes each byte as one character.
QString DecodeCodePage(const QByteArray& Bytes, const std::string& CodePage)
{
    QStringDecoder decoder(CodePage.c_str());
    if (!decoder.isValid())
        return QString::fromLatin1(Bytes);
    return decoder.decode(Bytes);
}

} // namespace

std::string DefaultCodePage()
{
    const QByteArray chosen = qgetenv("CITAREN_CODEPAGE");
    return chosen.isEmpty() ? std::string("windows-1250") : chosen.toStdString();
}

std::string CodePageEncodingName(const std::string& CodePage)
{
    return CodePage == "windows-1250" ? std::string("cp1250") : CodePage;
}

namespace {

bool WellFormed(const unsigned char* in, qsizetype size)
{
    const auto continuation = [&](qsizetype at) { return at < size && (in[at] & 0xC0) == 0x80; };
    // One character from i on; false when it is malformed.
    const auto sequence = [&](qsizetype& i) {
        const unsigned char b = in[i];
        if (b < 0x80) {
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!continuation(i + 1))
                return false;
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!continuation(i + 1) || !continuation(i + 2))
                return false;
            const char32_t c = ((b & 0x0F) << 12) | ((in[i + 1] & 0x3F) << 6);
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))  // overlong, or a surrogate
                return false;
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3))
                return false;
            const char32_t c = ((b & 0x07) << 18) | ((in[i + 1] & 0x3F) << 12);
            if (c < 0x10000 || c > 0x10FFFF)
                return false;
            i += 4;
        } else {
            return false;
        }
        return true;
    };
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time while they hold only ASCII and two-byte sequences, which is
    // nearly all of a Central European text: there every continuation byte must follow a
    // two-byte lead and every lead be followed by one. A block with any other byte is read
    // one character at a time. Compared as signed bytes, continuations lie below -64 (0xC0)
    // and the two-byte leads 0xC2 to 0xDF from -62 to -33.
    const __m128i belowLead = _mm_set1_epi8(-64), aboveC1 = _mm_set1_epi8(-63), belowE0 = _mm_set1_epi8(-32);
    unsigned pending = 0;  // 1 when the block before ended with a two-byte lead
    while (i + 16 <= size) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
        if (high == 0 && pending == 0) {
            i += 16;
            continue;
        }
        const auto continuations = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(block, belowLead)));
        const auto leads = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi8(block, aboveC1), _mm_cmplt_epi8(block, belowE0))));
        if ((high & ~continuations & ~leads) == 0) {
            if (continuations != (((leads << 1) | pending) & 0xFFFF))
                return false;
            pending = leads >> 15;
            i += 16;
            continue;
        }
        const qsizetype end = i + 16;
        i -= pending;  // back to the lead whose continuation opens this block
        pending = 0;
        while (i < end)
            if (!sequence(i))
                return false;
    }
    i -= pending;
#endif
    while (i < size)
        if (!sequence(i))
            return false;
    return true;
}

} // namespace

bool IsWellFormedUtf8(QByteArrayView Bytes)
{
    const auto* in = reinterpret_cast<const unsigned char*>(Bytes.data());
    const qsizetype size = Bytes.size();
    if (static_cast<std::size_t>(size) < ParallelFromBytes)
        return WellFormed(in, size);
    // Two halves at once, cut where a character begins. Should no character begin near the
    // middle, the text is malformed, and the second half, opening with a continuation byte,
    // says so.
    qsizetype middle = size / 2;
    for (int step = 0; step < 3 && (in[middle] & 0xC0) == 0x80; ++step)
        ++middle;
    bool first = false, second = false;
    RunBoth([&] { first = WellFormed(in, middle); }, [&] { second = WellFormed(in + middle, size - middle); });
    return first && second;
}

TDecodedText DecodeTopicText(QByteArray Bytes, const std::string& CodePage)
{
    if (Bytes.isEmpty())
        return {};
    const auto utf8 = [](QByteArray bytes, const char* encoding) {
        JoinLines(bytes);
        return TDecodedText{std::move(bytes), encoding};
    };
    if (Bytes.startsWith("\xEF\xBB\xBF") && IsWellFormedUtf8(QByteArrayView(Bytes).sliced(3))) {
        Bytes.remove(0, 3);
        return utf8(std::move(Bytes), "utf8bom");
    }
    if (Bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return {JoinedUtf8(decoder.decode(QByteArrayView(Bytes).sliced(2))), "utf16le"};
    }
    if (Bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return {JoinedUtf8(decoder.decode(QByteArrayView(Bytes).sliced(2))), "utf16be"};
    }
    if (IsWellFormedUtf8(Bytes))
        return utf8(std::move(Bytes), "utf8");
    return {JoinedUtf8(DecodeCodePage(Bytes, CodePage)), CodePageEncodingName(CodePage)};
}
