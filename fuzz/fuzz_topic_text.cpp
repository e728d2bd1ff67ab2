// Reading a topic file's bytes: encoding guess, conversion, lines and the topic list. Valid
// UTF-8 comes through unchanged but for its line ends.
#include "content/topic_text.h"
#include "fuzz_check.h"
#include "platform/text_encoding.h"

#include <QStringDecoder>
#include <QStringList>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TDecodedText decoded = DecodeTopicText(bytes, "windows-1250");
    FUZZ_CHECK(!decoded.Text.contains(u'\r'));
    FUZZ_CHECK(bytes.isEmpty() == decoded.Encoding.empty());

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError() && !bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")
        && !bytes.isEmpty()) {
        FUZZ_CHECK(decoded.Encoding == "utf8");
        QString expected = asUtf8;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (expected.endsWith(u'\n'))
            expected.chop(1);
        FUZZ_CHECK(decoded.Text == expected);
    }
    if (decoded.Encoding == "utf8")
        FUZZ_CHECK(!utf8.hasError());
    if (decoded.Encoding == "cp1250")
        FUZZ_CHECK(decoded.Text.size() <= bytes.size());

    for (const QString& line : decoded.Text.split(u'\n')) {
        const std::string utf8Line = line.toStdString();
        if (const auto item = TopicListItem(utf8Line)) {
            FUZZ_CHECK(line.startsWith(u'[') && !line.startsWith(QStringLiteral("[-")));
            FUZZ_CHECK(item->find("   ") != std::string::npos);
        }
    }
    return 0;
}
