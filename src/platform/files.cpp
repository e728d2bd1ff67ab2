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

QByteArray ReadWholeFile(const std::string& Name)
{
    QFile file(QString::fromStdString(FileSystemName(Name)));
    if (!file.open(QIODevice::ReadOnly))
        throw TUserError("Súbor „" + Name + "“ sa nedá otvoriť (systém hlási: " + file.errorString().toStdString() + ").");
    if (file.size() > MaxFileBytes)
        throw TUserError("Súbor „" + Name + "“ má " + std::to_string(file.size() / (1024 * 1024))
                         + " MB; čítačka otvára súbory najviac do " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MB.");
    // Read no more than the limit, also from a file whose size the system does not know.
    QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes)
        throw TUserError("Súbor „" + Name + "“ je väčší ako " + std::to_string(MaxFileBytes / (1024 * 1024))
                         + " MB; čítačka väčšie súbory neotvára.");
    if (file.error() != QFileDevice::NoError)
        throw TUserError("Súbor „" + Name + "“ sa nedá prečítať (systém hlási: " + file.errorString().toStdString() + ").");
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
