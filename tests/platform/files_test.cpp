#include "platform/files.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file of a megabyte or more is read in two halves at once; every size comes back whole.
TEST(ReadWholeFile, GivesEveryByteWhateverTheSize)
{
    QTemporaryDir dir;
    for (const qsizetype size : {0, 1, 1024 * 1024 - 1, 1024 * 1024, 3 * 1024 * 1024 + 7}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            bytes[i] = static_cast<char>((i * 7919) >> 3);
        const QString path = dir.filePath(QStringLiteral("f%1").arg(size));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        double lastProgress = 0;
        const QByteArray read = ReadWholeFile(path.toStdString(), [&](double done) { lastProgress = done; });
        EXPECT_TRUE(read == bytes) << size;
        if (size > 0) {
            EXPECT_GE(lastProgress, 0.5) << size;
        }
    }
}

} // namespace
