/*
 * Implements the test helpers. RecordingOpener swaps the opener variable and PATH for a temporary
 * folder of shell scripts that all append to one log, and Calls reads that log back.
 * MessageRecorder points the message sink at its own vector. WriteFile drops bytes into a
 * temporary folder. Both swapping classes restore the previous values in their destructors, so
 * their lifetimes must nest.
 */
#include "support/test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

namespace {

// The script appends NUL-separated fields to calls.log beside it: CALL, its own path, each
// argument, then END. Using NUL as the separator lets arguments hold spaces, quotes and newlines.
const char RecorderScript[] =
    "#!/bin/sh\n"
    "log=\"$(dirname \"$0\")/calls.log\"\n"
    // One printf, so one write: records of programs started at the same time do not mix.
    "printf '%s\\0' CALL \"$0\" \"$@\" END >> \"$log\"\n";

void WriteScript(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(RecorderScript);
    file.close();
    // Owner-only read, write and execute, so the file can be run as a program.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

// The old values are saved before the constructor body overwrites them, so the destructor can put
// them back.
RecordingOpener::RecordingOpener()
    : oldOpener_(qgetenv("CITAREN_OPENER"))
    , oldPath_(qgetenv("PATH"))
{
    WriteScript(dir_.filePath("opener"));
    qputenv("CITAREN_OPENER", dir_.filePath("opener").toUtf8());
    // The scripts added by AddProgram come first on PATH, followed only by the system bin folders.
    qputenv("PATH", (dir_.path() + ":/usr/bin:/bin").toUtf8());
}

RecordingOpener::~RecordingOpener()
{
    qputenv("CITAREN_OPENER", oldOpener_);
    qputenv("PATH", oldPath_);
}

void RecordingOpener::AddProgram(const QString& Name)
{
    // Uses the same recording script, so this program's calls land in the same log, with its own
    // path as the first entry.
    WriteScript(dir_.filePath(Name));
}

// Re-reads the whole log on each pass, because programs started in the background may still be
// writing. It polls every 20 ms until there are Expected calls or WaitMs has passed, and returns
// whatever it found either way.
std::vector<QStringList> RecordingOpener::Calls(size_t Expected, int WaitMs) const
{
    QElapsedTimer timer;
    timer.start();
    std::vector<QStringList> calls;
    do {
        calls.clear();
        QFile log(dir_.filePath("calls.log"));
        if (log.open(QIODevice::ReadOnly)) {
            // The trailing NUL leaves an empty last field, which is ignored because it falls
            // outside any call.
            const QList<QByteArray> fields = log.readAll().split('\0');
            QStringList current;
            bool inCall = false;
            for (const QByteArray& field : fields) {
                // A record with no END yet is dropped on this pass and picked up on a later one.
                if (!inCall && field == "CALL") {
                    inCall = true;
                    current.clear();
                } else if (inCall && field == "END") {
                    calls.push_back(current);
                    inCall = false;
                } else if (inCall) {
                    current << QString::fromUtf8(field);
                }
            }
        }
        if (calls.size() >= Expected)
            break;
        QThread::msleep(20);
    } while (timer.elapsed() < WaitMs);
    // Each call lists the program that ran first, then its arguments.
    return calls;
}

MessageRecorder::MessageRecorder()
{
    // Keeps the sink that was in place before, so the destructor can restore it.
    previous_ = SetMessageSink([this](const std::string& message) { Messages.push_back(message); });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageSink(std::move(previous_));
}

std::string WriteFile(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Bytes)
{
    const QString path = Dir.filePath(Name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(Bytes);
    return path.toStdString();
}
