#pragma once
// Helpers shared by the widget tests: a recording opener in place of the desktop's, a
// recorder in place of message boxes, and small files written on the fly.

#include "platform/messages.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

// Points CITAREN_OPENER at a script that records each call's arguments; PATH is narrowed so
// that no desktop program stands in for a Windows accessory unless a test puts one there.
class RecordingOpener {
public:
    RecordingOpener();
    ~RecordingOpener();
    // The calls so far, each a list of arguments; waits up to WaitMs for Expected calls.
    std::vector<QStringList> Calls(size_t Expected = 1, int WaitMs = 5000) const;
    // Installs a fake desktop program under Name in the narrowed PATH; it records like the opener.
    void AddProgram(const QString& Name);
    QString Folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QByteArray oldOpener_, oldPath_;
};

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    std::vector<std::string> Messages;

private:
    TMessageSink previous_;
};

// Writes Bytes to a file under Dir and returns its full path.
std::string WriteFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes);
