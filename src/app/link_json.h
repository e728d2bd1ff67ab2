#pragma once
// A parsed node definition line as one line of JSON, fields in record order. Text that is
// not valid UTF-8 is shown with replacement characters, so the output is always valid JSON.

#include "content/link.h"

#include <QByteArray>

QByteArray LinkToJson(const TLink& Link);
