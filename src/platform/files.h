#pragma once
// Files and paths at the file-system boundary. Node targets are written in Windows notation;
// here "\" becomes "/" before the file system sees a name.

#include <QByteArray>
#include <string>

// The folder of the running program, absolute, ending in "/", UTF-8.
std::string ProgramFolderOfThisProcess();

// The name as the file system takes it: every "\" becomes "/".
std::string FileSystemName(const std::string& Name);

// True when a file (not a folder) exists under the name; relative names are taken against
// the process's current folder.
bool FileExists(const std::string& Name);

// Reads a whole file. Throws TUserError naming the file when it cannot be read.
QByteArray ReadWholeFile(const std::string& Name);
