#pragma once
// Recognising and decoding the text of a topic file. A pure function of the bytes and the
// code page: byte-order marks first, then UTF-8 validity, then the 8-bit code page.

#include "platform/files.h"

#include <QByteArray>
#include <QString>

#include <string>

struct TDecodedText {
    QByteArray Utf8;       // well-formed UTF-8, lines joined by a line feed, no line end after the last line
    std::string Encoding;  // "", "utf8", "utf8bom", "utf16le", "utf16be" or the code page's name
};

// The 8-bit code page for text that is not UTF-8: Windows-1250 unless CITAREN_CODEPAGE names
// another (any name Qt's codecs know, e.g. "windows-1252").
std::string DefaultCodePage();

// Stored name of a code page: "cp1250" for Windows-1250, else the name as given.
std::string CodePageEncodingName(const std::string& CodePage);

// Whether the bytes are well-formed UTF-8: no overlong form, no surrogate half, nothing
// above U+10FFFF.
bool IsWellFormedUtf8(QByteArrayView Bytes);

// Takes the bytes over: UTF-8 text keeps its buffer.
TDecodedText DecodeTopicText(QByteArray Bytes, const std::string& CodePage);

