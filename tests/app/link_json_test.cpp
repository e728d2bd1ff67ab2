/*
 * Checks LinkToJson against records built by ParseLink or filled by hand. Each test serialises a
 * record and then either scans the raw bytes or reads them back through QJsonDocument. The first
 * test checks the key order, that the output is one line, and a few field values. The second feeds
 * captions with quotes, control bytes, invalid UTF-8 and NUL, and checks that the output still
 * parses, holds no raw byte below 0x20, and writes Slovak letters as plain UTF-8.
 */
#include "app/link_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Reports a parse error without stopping the test, printing the raw JSON. It still returns
// document.object(), which is an empty object when parsing failed, so the caller's field checks
// fail too instead of crashing.
QJsonObject Parsed(const QByteArray& json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    return document.object();
}

TEST(LinkToJson, WritesEveryFieldInRecordOrder)
{
    const QByteArray json = LinkToJson(ParseLink("WordPad|iWordpad|tFile:write.exe#:0>-1"));
    QStringList keys;
    // Captures each word that is directly followed by `":`, so the list holds the keys in the
    // order they were written. Values of this record contain no such pattern, so no value is
    // mistaken for a key.
    const QRegularExpression key(QStringLiteral("\"(\\w+)\":"));
    for (auto it = key.globalMatch(QString::fromUtf8(json)); it.hasNext();)
        keys << it.next().captured(1);
    EXPECT_EQ(keys.join(u','), QStringLiteral("Tag,Caption,ImageName,TypeName,Target,Anchor,ParamText,ModeText,"
                                              "ImageIndex,NodeType,ParamValue,Mode"));
    EXPECT_FALSE(json.contains('\n'));
    const QJsonObject object = Parsed(json);
    EXPECT_EQ(object["Target"].toString(), "write.exe");
    // Mode -1 comes from the ">-1" at the end of the line. NodeType is written as the enumerator's
    // number: this line parses to tFile (see ProgramWithMode in the ParseLink table), so 9 is
    // tFile's value.
    EXPECT_EQ(object["Mode"].toInt(), -1);
    EXPECT_EQ(object["NodeType"].toInt(), 9);
}

TEST(LinkToJson, StaysValidForAnyBytes)
{
    struct Case { const char* name; std::string caption; QString expected; };
    const Case cases[] = {
        {"slovak letters kept", "Návod na použitie", QStringLiteral("Návod na použitie")},
        {"quote and backslash", "a\"b\\c", QStringLiteral("a\"b\\c")},
        {"control characters", std::string("a\tb\x01\x1f\x7f\r\n", 8), QStringLiteral("a\tb\x01\x1f\x7f\r\n")},
        {"invalid utf-8", "\xff\xfe ok \xc3", QString(QChar(0xfffd)) + QChar(0xfffd) + " ok " + QChar(0xfffd)},
        {"nul byte", std::string("a\0b", 3), QString::fromUtf16(u"a\0b", 3)},
    };
    for (const auto& c : cases) {
        TLink link;
        link.Caption = c.caption;
        const QByteArray json = LinkToJson(link);
        EXPECT_EQ(Parsed(json)["Caption"].toString(), c.expected) << c.name;
        // Scans the whole serialised text, keys included, not only the caption.
        for (const char byte : json)
            EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << c.name << ": raw control byte in output";
    }
    TLink link;
    link.Caption = "Návod";
    EXPECT_TRUE(LinkToJson(link).contains("Návod")) << "UTF-8 is written as is, not escaped";
}

} // namespace
