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
        throw TUserError("Súbor „" + Name + "“ sa nedá otvoriť: " + file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw TUserError("Súbor „" + Name + "“ sa nedá prečítať: " + file.errorString().toStdString());
    return bytes;
}
