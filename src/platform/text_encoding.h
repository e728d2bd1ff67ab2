#pragma once
// Recognising and decoding the text of a topic file. A pure function of the bytes and the
// code page: byte-order marks first, then UTF-8 validity, then the 8-bit code page.

#include "platform/files.h"

#include <QByteArray>
#include <QString>

#include <string>

struct TDecodedText {
    QString Text;          // lines joined by a line feed, no line end after the last line
    std::string Encoding;  // "", "utf8", "utf8bom", "utf16le", "utf16be" or the code page's name
};

// The 8-bit code page for text that is not UTF-8: Windows-1250 unless CITAREN_CODEPAGE names
// another (any name Qt's codecs know, e.g. "windows-1252").
std::string DefaultCodePage();

// Stored name of a code page: "cp1250" for Windows-1250, else the name as given.
std::string CodePageEncodingName(const std::string& CodePage);

TDecodedText DecodeTopicText(const QByteArray& Bytes, const std::string& CodePage, const TProgressFn& Progress = {});

