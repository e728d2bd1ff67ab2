// Reading a topic file's bytes: encoding guess, conversion, the line index and the topic
// list. Valid UTF-8 comes through unchanged but for its line ends, and the line index answers
// as the decoded text does.
#include "content/topic_text.h"
#include "fuzz_check.h"
#include "platform/line_text.h"
#include "platform/text_encoding.h"

#include <QStringDecoder>
#include <QStringList>

#include <cstdint>

namespace {

// Folds a few letters, as a search would; the second map changes encoded lengths, which
// takes the search down its other path.
TCharMap FoldMap(bool sameLengths)
{
    TCharMap map;
    map.Map.resize(0x180);
    for (size_t c = 0; c < map.Map.size(); ++c)
        map.Map[c] = static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    map.Map[0xE1] = 0xC1;  // á
    map.Map[0x10D] = 0x10C;  // č
    if (!sameLengths)
        map.Map['x'] = 0x17D;  // x becomes Ž
    return map;
}

// Folds so many characters to X that the search goes character by character.
TCharMap CrowdedMap()
{
    TCharMap map = FoldMap(true);
    for (const char c : {'0', '1', '2', '3', '4'})
        map.Map[static_cast<size_t>(c)] = 'X';
    return map;
}

void CheckLineText(const QByteArray& utf8, const uint8_t* data, size_t size)
{
    const QString text = DecodeUtf8(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    const QStringList lines = text.split(u'\n');
    const TLineText index = TLineText::FromUtf8(utf8);
    FUZZ_CHECK(index.LineCount() == lines.size());
    FUZZ_CHECK(index.Length() == text.size());
    std::vector<std::uint32_t> bracketLines;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(u'['))
            bracketLines.push_back(static_cast<std::uint32_t>(i));
    FUZZ_CHECK(index.BracketLines() == bracketLines);
    qsizetype start = 0;
    for (int i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(index.Line(i) == lines[i]);
        FUZZ_CHECK(index.LineStart(i) == start);
        FUZZ_CHECK(index.LineLength(i) == lines[i].size());
        FUZZ_CHECK(index.LineOf(start) == i);
        FUZZ_CHECK(index.LineBeginsWith(i, u'[') == lines[i].startsWith(u'['));
        if (i < 200 && lines[i].startsWith(u'[') && lines[i].contains(u']')) {
            const QString tag = lines[i].left(lines[i].indexOf(u']') + 1);
            int expected = 0;
            while (!lines[expected].startsWith(tag))
                ++expected;
            FUZZ_CHECK(index.FirstLineStartingWith(tag) == expected);
        }
        start += lines[i].size() + 1;
    }

    // A few positions taken from the input itself, any of them between the halves of a pair.
    const auto pick = [&](size_t k) { return size > k ? static_cast<qsizetype>(data[k]) * (text.size() + 1) / 256 : qsizetype(0); };
    const qsizetype from = pick(0), length = pick(1) % 8;
    FUZZ_CHECK(index.Mid(from, length) == text.mid(from, length));
    for (const TCharMap& fold : {FoldMap(true), FoldMap(false), CrowdedMap()}) {
        const QString needle = fold.Applied(text.mid(pick(2), 1 + pick(3) % 4));
        const qsizetype searchFrom = pick(4);
        FUZZ_CHECK(index.FindFolded(needle, searchFrom, fold) == fold.Applied(text).indexOf(needle, searchFrom));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TDecodedText decoded = DecodeTopicText(bytes, "windows-1250");
    FUZZ_CHECK(!decoded.Utf8.contains('\r'));
    FUZZ_CHECK(IsWellFormedUtf8(decoded.Utf8));
    FUZZ_CHECK(bytes.isEmpty() == decoded.Encoding.empty());
    const QString text = DecodeUtf8(std::string_view(decoded.Utf8.constData(), static_cast<size_t>(decoded.Utf8.size())));

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    FUZZ_CHECK(IsWellFormedUtf8(bytes) == !utf8.hasError());
    if (!utf8.hasError() && !bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")
        && !bytes.isEmpty()) {
        FUZZ_CHECK(decoded.Encoding == "utf8");
        QString expected = asUtf8;
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        if (expected.endsWith(u'\n'))
            expected.chop(1);
        FUZZ_CHECK(text == expected);
    }
    if (decoded.Encoding == "utf8")
        FUZZ_CHECK(!utf8.hasError());
    if (decoded.Encoding == "cp1250")
        FUZZ_CHECK(text.size() <= bytes.size());

    CheckLineText(decoded.Utf8, data, size);
    for (const QString& line : text.split(u'\n')) {
        const std::string utf8Line = line.toStdString();
        if (const auto item = TopicListItem(utf8Line)) {
            FUZZ_CHECK(line.startsWith(u'[') && !line.startsWith(QStringLiteral("[-")));
            FUZZ_CHECK(item->find("   ") != std::string::npos);
        }
    }
    return 0;
}
