/*
 * Wraps Qt file access for the reader. Backslash names are turned into this system's form, and
 * only a file that is not a folder counts as existing. ReadWholeFile loads a file into one buffer
 * within MaxFileBytes. On Unix it reads a large file's two halves at once, then a sequential loop
 * finishes the read, which also serves files of unknown size. Each failure becomes a TUserError
 * with a Slovak message that names the file.
 */
#include "platform/files.h"

#include "content/errors.h"
#include "platform/large_buffers.h"
#include "platform/line_text.h"
#include "platform/parallel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

std::string ProgramFolderOfThisProcess()
{
    // Without an application folder the working directory is used, and the result always ends in
    // "/" so that a name can be appended directly.
    QString folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty())
        folder = QDir::currentPath();
    folder = QDir(folder).absolutePath();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder.toStdString();
}

std::string FileSystemName(const std::string& Name)
{
    std::string name = Name;
    for (char& c : name)
        if (c == '\\')
            c = '/';
    return name;
}

bool FileExists(const std::string& Name)
{
    if (Name.empty())
        return false;
    const QFileInfo info(QString::fromStdString(FileSystemName(Name)));
    return info.exists() && !info.isDir();
}

QByteArray ReadWholeFile(const std::string& Name, const TProgressFn& Progress)
{
    const auto tooLarge = [&](const std::string& size) {
        return TUserError("Súbor „" + Name + "“ má " + size + "; čítačka otvára súbory najviac do "
                          + std::to_string(MaxFileBytes / (1024 * 1024)) + " MB.");
    };
    QFile file(QString::fromStdString(FileSystemName(Name)));
    if (!file.open(QIODevice::ReadOnly))
        throw TUserError("Súbor „" + Name + "“ sa nedá otvoriť (systém hlási: " + file.errorString().toStdString() + ").");
    const qint64 size = file.size();
    // The size is checked before any buffer is made, so an oversized file fails without reserving
    // its length.
    if (size > MaxFileBytes)
        throw tooLarge(std::to_string(size / (1024 * 1024)) + " MB");
    // Read in pieces straight into one buffer, no more than the limit, also from a file
    // whose size the system does not know (size 0).
    constexpr qint64 Piece = 4 * 1024 * 1024;
    // A known size makes the buffer exactly that large; a size of 0 starts with one piece and the
    // loop below grows it.
    QByteArray bytes(size > 0 ? size : Piece, Qt::Uninitialized);
    PreferHugePages(bytes.data(), static_cast<size_t>(bytes.size()));
    qint64 filled = 0;
#ifdef Q_OS_UNIX
    if (size >= static_cast<qint64>(ParallelFromBytes) && file.handle() >= 0) {
        // Two halves at once: the copy out of the system's file cache is most of the time a
        // read takes, and each core copies its half.
        const qint64 middle = size / 2;
        qint64 firstRead = 0, secondRead = 0;
        const auto readRange = [&](qint64 from, qint64 to, qint64& done, const TProgressFn& progress) {
            while (from + done < to) {
                // pread takes its offset explicitly, so both halves share the one descriptor
                // without moving a common file position.
                const ssize_t read = ::pread(file.handle(), bytes.data() + from + done, static_cast<size_t>(std::min(Piece, to - from - done)), from + done);
                if (read < 0 && errno == EINTR)
                    continue;
                if (read < 0)
                    throw TUserError("Súbor „" + Name + "“ sa nedá prečítať (systém hlási: " + std::system_category().message(errno) + ").");
                if (read == 0)
                    break;
                done += read;
                if (progress)
                    progress(static_cast<double>(2 * done) / static_cast<double>(size));
            }
        };
        // Only the first half reports progress. Doubling its share of the size gives a fraction
        // that runs to 1 as that half finishes.
        RunBoth([&] { readRange(0, middle, firstRead, Progress); }, [&] { readRange(middle, size, secondRead, {}); });
        // A file that shrank meanwhile ends where its first gap begins.
        filled = firstRead < middle ? firstRead : middle + secondRead;
        // The sequential loop below continues from where the parallel reads stopped, so the file
        // position must equal filled.
        if (!file.seek(filled))
            throw TUserError("Súbor „" + Name + "“ sa nedá prečítať (systém hlási: " + file.errorString().toStdString() + ").");
    }
#endif
    const auto readInto = [&](char* data, qint64 count) {
        const qint64 read = file.read(data, count);
        if (read < 0)
            throw TUserError("Súbor „" + Name + "“ sa nedá prečítať (systém hlási: " + file.errorString().toStdString() + ").");
        return read;
    };
    for (;;) {
        // A 10-byte file of known size fills all 10 bytes; the one-byte probe then reads 0, and
        // the loop ends without resizing.
        if (filled == bytes.size()) {
            // Full: make room only when the file goes on, so that a file of known size is
            // read into the one buffer made for it.
            char next;
            if (readInto(&next, 1) == 0)
                break;
            // When more bytes follow a full buffer already at or past the limit, the file is
            // refused instead of growing the buffer.
            if (filled >= MaxFileBytes)
                throw tooLarge("viac ako " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MB");
            bytes.resize(std::min<qint64>(2 * filled, MaxFileBytes + 1));
            PreferHugePages(bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
            // The probe byte, already read, becomes the first byte of the new space.
            bytes[filled++] = next;
            continue;
        }
        const qint64 read = readInto(bytes.data() + filled, std::min(Piece, bytes.size() - filled));
        if (read == 0)
            break;
        filled += read;
        // An unknown size gives no fraction to report.
        if (Progress && size > 0)
            Progress(static_cast<double>(filled) / static_cast<double>(size));
    }
    bytes.truncate(filled);
    return bytes;
}

void RejectOverlongLines(const std::string& Name, const TLineText& Text)
{
    // The message counts lines from 1, hence line + 1.
    if (const int line = Text.FirstLineLongerThan(MaxLineCharacters); line >= 0)
        throw TUserError("Súbor „" + Name + "“, riadok " + std::to_string(line + 1) + ": riadok je dlhší ako "
                         + std::to_string(MaxLineCharacters) + " znakov; taký súbor čítačka neotvorí.");
}
