#include "platform/files.h"

#include "content/errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

std::string ProgramFolderOfThisProcess()
{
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
    if (size > MaxFileBytes)
        throw tooLarge(std::to_string(size / (1024 * 1024)) + " MB");
    // Read in pieces straight into one buffer, no more than the limit, also from a file
    // whose size the system does not know (size 0).
    constexpr qint64 Piece = 4 * 1024 * 1024;
    QByteArray bytes(size > 0 ? size : Piece, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > MaxFileBytes)
                throw tooLarge("viac ako " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MB");
            bytes.resize(std::min<qint64>(2 * filled, MaxFileBytes + 1));
        }
        const qint64 read = file.read(bytes.data() + filled, std::min(Piece, bytes.size() - filled));
        if (read < 0)
            throw TUserError("Súbor „" + Name + "“ sa nedá prečítať (systém hlási: " + file.errorString().toStdString() + ").");
        if (read == 0)
            break;
        filled += read;
        if (Progress && size > 0)
            Progress(static_cast<double>(filled) / static_cast<double>(size));
    }
    bytes.truncate(filled);
    return bytes;
}

qsizetype FirstOverlongLine(QStringView Text)
{
    qsizetype line = 1, start = 0;
    for (qsizetype i = 0; i <= Text.size(); ++i) {
        if (i < Text.size() && Text[i] != u'\n')
            continue;
        if (i - start > MaxLineCharacters)
            return line;
        ++line;
        start = i + 1;
    }
    return 0;
}

void RejectOverlongLines(const std::string& Name, QStringView Text)
{
    if (const qsizetype line = FirstOverlongLine(Text))
        throw TUserError("Súbor „" + Name + "“, riadok " + std::to_string(line) + ": riadok je dlhší ako "
                         + std::to_string(MaxLineCharacters) + " znakov; taký súbor čítačka neotvorí.");
}
