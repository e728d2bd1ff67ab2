#pragma once
// Progress of long work on the GUI thread (reading a large topic or tree file). Quick work
// shows nothing; work that runs longer than a threshold shows a progress dialog, and while
// it runs the windows keep repainting (user input waits until the work is done).

#include <QElapsedTimer>
#include <QString>

#include <memory>

class QProgressDialog;

class TProgress {
public:
    explicit TProgress(const QString& Label);
    ~TProgress();
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    // Fraction done, 0 to 1.
    void Report(double Fraction);

    // How long work may run before the dialog shows (500 ms; tests set 0). Returns the old value.
    static int SetThresholdMs(int Milliseconds);
    // How many progress dialogs have been shown so far.
    static int DialogsShown();

private:
    QString label_;
    QElapsedTimer started_;
    qint64 lastEvents_ = 0;
    std::unique_ptr<QProgressDialog> dialog_;
};
