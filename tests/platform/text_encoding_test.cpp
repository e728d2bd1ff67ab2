/*
 * Checks DecodeTopicText, which turns a file's bytes into UTF-8 with every line end made "\n" and
 * reports which encoding it recognised. It also checks IsWellFormedUtf8 on large inputs, comparing
 * it with Qt's own stateless UTF-8 decoder.
 */
#include "platform/text_encoding.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

namespace {

TEST(DecodeTopicText, RecognisesEncodingAndJoinsLines)
{
    struct Case { const char* name; QByteArray bytes; QString text; std::string encoding; };
    const QString slovak = QStringLiteral("Ľubietová – čšž");
    // From the cases: a byte order mark selects UTF-8, UTF-16 LE or UTF-16 BE. Without a mark,
    // well-formed UTF-8 (pure ASCII included) is "utf8", and anything else is decoded with the
    // fallback code page. One final line end is dropped, so "a\n\n" keeps its blank last line as
    // "a\n". Empty input reports an empty encoding.
    const Case cases[] = {
        {"empty", "", "", ""},
        {"utf8", slovak.toUtf8(), slovak, "utf8"},
        {"utf8 with mark", "\xEF\xBB\xBF" + slovak.toUtf8(), slovak, "utf8bom"},
        {"cp1250", QByteArray("\xBC\x75\x62\x69\x65\x74ov\xE1 \x96 \xE8\x9A\x9E"), slovak, "cp1250"},
        {"utf16le with mark", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(u"A\r\nČ"), 8),
         QStringLiteral("A\nČ"), "utf16le"},
        {"utf16be with mark", QByteArray("\xFE\xFF\x00\x41\x00\x0A\x01\x0C", 8), QStringLiteral("A\nČ"), "utf16be"},
        {"crlf cr lf alike", "a\r\nb\rc\nd\r\n", "a\nb\nc\nd", "utf8"},
        {"blank last line kept", "a\n\n", "a\n", "utf8"},
        {"invalid utf8 is code page", "caf\xE9 \xC3", QStringLiteral("café Ă"), "cp1250"},
        {"ascii is utf8", "plain", "plain", "utf8"},
    };
    for (const auto& c : cases) {
        // Every case uses windows-1250 as the fallback, which is reported as "cp1250".
        const TDecodedText decoded = DecodeTopicText(c.bytes, "windows-1250");
        EXPECT_EQ(QString::fromUtf8(decoded.Utf8), c.text) << c.name;
        EXPECT_EQ(decoded.Encoding, c.encoding) << c.name;
    }
}

TEST(DecodeTopicText, CodePageIsAParameter)
{
    // With windows-1252 as the fallback, the name passed in is reported as it stands.
    const TDecodedText decoded = DecodeTopicText("\xE8", "windows-1252");
    EXPECT_EQ(QString::fromUtf8(decoded.Utf8), QStringLiteral("è"));
    EXPECT_EQ(decoded.Encoding, "windows-1252");
}

// Past a megabyte the bytes are checked in two halves at once, cut where a character begins.
TEST(IsWellFormedUtf8, LargeTextJudgedWholeWhereverTheFaultLies)
{
    // The line holds one-, two-, three- and four-byte characters, so the middle of the data can
    // fall inside any of them.
    const QByteArray line = QStringLiteral("kremeň 😀 čšž – galenit\n").toUtf8();
    QByteArray valid;
    // Just over 3 MB, well past the one-megabyte size at which the check splits into halves.
    while (valid.size() < 3 * 1024 * 1024)
        valid += line;
    const qsizetype middle = valid.size() / 2;
    struct Case { const char* name; qsizetype at; QByteArray bytes; bool wellFormed; };
    const Case cases[] = {
        {"valid", 0, {}, true},
        {"stray continuation at the start", 0, "\x80", false},
        {"stray continuation at the middle", middle, "\x80", false},
        {"four continuations at the middle", middle, "\x80\x80\x80\x80", false},
        {"four-byte character across the middle", middle - 2, "\xF0\x9F\x98\x80", true},
        {"cut sequence at the end", valid.size(), "\xC4", false},
        {"surrogate just after the middle", middle + 3, "\xED\xA0\x80", false},
    };
    for (const auto& c : cases) {
        QByteArray bytes = valid;
        // The replacement overwrites as many bytes as it inserts. At valid.size() it appends
        // instead, leaving "\xC4" cut off at the end.
        bytes.replace(c.at, c.bytes.size(), c.bytes);
        EXPECT_EQ(IsWellFormedUtf8(bytes), c.wellFormed) << c.name;
        // Qt's decoder gives an independent verdict on the same bytes.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = decoder.decode(bytes);
        EXPECT_EQ(!decoder.hasError(), c.wellFormed) << c.name << " (Qt's decoder)";
    }
}

} // namespace
