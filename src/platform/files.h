#pragma once
// Files and paths at the file-system boundary. Node targets are written in Windows notation;
// here "\" becomes "/" before the file system sees a name.

#include <QByteArray>
#include <QStringView>
#include <functional>
#include <string>

// The folder of the running program, absolute, ending in "/", UTF-8.
std::string ProgramFolderOfThisProcess();

// The name as the file system takes it: every "\" becomes "/".
std::string FileSystemName(const std::string& Name);

// True when a file (not a folder) exists under the name; relative names are taken against
// the process's current folder.
bool FileExists(const std::string& Name);

// The largest topic or tree file the reader opens, and the longest line it takes from one:
// they keep memory bounded (under three times the file) and layout quick.
constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
constexpr qsizetype MaxLineCharacters = 65536;

// Reports the fraction of some work done, 0 to 1.
using TProgressFn = std::function<void(double Fraction)>;

// Reads a whole file. Throws TUserError naming the file when it cannot be read or is larger
// than MaxFileBytes.
QByteArray ReadWholeFile(const std::string& Name, const TProgressFn& Progress = {});

class TLineText;

// Throws TUserError naming the file and the line when a line is longer than MaxLineCharacters.
void RejectOverlongLines(const std::string& Name, const TLineText& Text);
