#include "platform/text_encoding.h"

#include <QStringDecoder>

#include <optional>

namespace {

// The text when the bytes are well-formed UTF-8, nothing otherwise; one pass. Qt's decoder
// does the same but reads Central European text at about a tenth of the speed, and topic
// files can be tens of megabytes.
std::optional<QString> DecodeUtf8(QByteArrayView bytes, const TProgressFn& progress)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    QString text(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    qsizetype i = 0, o = 0;
    const auto continuation = [&](qsizetype at) { return at < size && (in[at] & 0xC0) == 0x80; };
    constexpr qsizetype ReportEvery = 4 * 1024 * 1024;
    qsizetype nextReport = ReportEvery;
    while (i < size) {
        if (i >= nextReport && progress) {
            progress(static_cast<double>(i) / static_cast<double>(size));
            nextReport += ReportEvery;
        }
        const unsigned char b = in[i];
        if (b < 0x80) {
            out[o++] = b;
            ++i;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!continuation(i + 1))
                return std::nullopt;
            out[o++] = static_cast<char16_t>(((b & 0x1F) << 6) | (in[i + 1] & 0x3F));
            i += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!continuation(i + 1) || !continuation(i + 2))
                return std::nullopt;
            const char32_t c = ((b & 0x0F) << 12) | ((in[i + 1] & 0x3F) << 6) | (in[i + 2] & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))  // overlong, or a surrogate
                return std::nullopt;
            out[o++] = static_cast<char16_t>(c);
            i += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3))
                return std::nullopt;
            const char32_t c = ((b & 0x07) << 18) | ((in[i + 1] & 0x3F) << 12) | ((in[i + 2] & 0x3F) << 6) | (in[i + 3] & 0x3F);
            if (c < 0x10000 || c > 0x10FFFF)
                return std::nullopt;
            out[o++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out[o++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            i += 4;
        } else {
            return std::nullopt;
        }
    }
    text.truncate(o);
    return text;
}

// CR LF, CR and LF all end a line; the text keeps line feeds only, and no line end after
// the last line.
QString JoinLines(QString text)
{
    if (text.contains(u'\r')) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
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


TDecodedText DecodeTopicText(const QByteArray& Bytes, const std::string& CodePage, const TProgressFn& Progress)
{
    if (Bytes.isEmpty())
        return {};
    if (Bytes.startsWith("\xEF\xBB\xBF")) {
        if (auto text = DecodeUtf8(QByteArrayView(Bytes).sliced(3), Progress))
            return {JoinLines(std::move(*text)), "utf8bom"};
    }
    if (Bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return {JoinLines(decoder.decode(Bytes.mid(2))), "utf16le"};
    }
    if (Bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return {JoinLines(decoder.decode(Bytes.mid(2))), "utf16be"};
    }
    if (auto text = DecodeUtf8(Bytes, Progress))
        return {JoinLines(std::move(*text)), "utf8"};
    return {JoinLines(DecodeCodePage(Bytes, CodePage)), CodePageEncodingName(CodePage)};
}
