#include "platform/text_encoding.h"

#include <gtest/gtest.h>

namespace {

TEST(DecodeTopicText, RecognisesEncodingAndJoinsLines)
{
    struct Case { const char* name; QByteArray bytes; QString text; std::string encoding; };
    const QString slovak = QStringLiteral("Ľubietová – čšž");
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
        const TDecodedText decoded = DecodeTopicText(c.bytes, "windows-1250");
        EXPECT_EQ(QString::fromUtf8(decoded.Utf8), c.text) << c.name;
        EXPECT_EQ(decoded.Encoding, c.encoding) << c.name;
    }
}

TEST(DecodeTopicText, CodePageIsAParameter)
{
    const TDecodedText decoded = DecodeTopicText("\xE8", "windows-1252");
    EXPECT_EQ(QString::fromUtf8(decoded.Utf8), QStringLiteral("è"));
    EXPECT_EQ(decoded.Encoding, "windows-1252");
}

} // namespace
