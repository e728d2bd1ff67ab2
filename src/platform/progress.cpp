/*
 * Shows a progress dialog only after work has run past a shared threshold. Each report then
 * updates the dialog and, at most every 50 ms, runs pending events other than user input so that
 * windows repaint. A process-wide counter records how many dialogs have appeared.
 */
#include "platform/progress.h"

#include <QApplication>
#include <QProgressDialog>

namespace {
int ThresholdMs = 500;
int Shown = 0;
constexpr qint64 EventIntervalMs = 50;
} // namespace

TProgress::TProgress(const QString& Label)
    : label_(Label)
{
    started_.start();
}

TProgress::~TProgress() = default;

void TProgress::Report(double Fraction)
{
    // Without a QApplication no widget can be made, so reporting does nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const qint64 elapsed = started_.elapsed();
    if (elapsed < ThresholdMs)
        return;
    if (!dialog_) {
        dialog_ = std::make_unique<QProgressDialog>(label_, QString(), 0, 1000, QApplication::activeWindow());
        dialog_->setWindowTitle(QApplication::applicationDisplayName());
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->show();
        ++Shown;
        // Set so that the next interval check passes at once, so events are run in the same call
        // and the new dialog paints.
        lastEvents_ = -EventIntervalMs;
    }
    // Scaled to the dialog's 0 to 1000 range. For example, 0.4567 becomes 456.
    dialog_->setValue(static_cast<int>(std::clamp(Fraction, 0.0, 1.0) * 1000));
    if (elapsed - lastEvents_ >= EventIntervalMs) {
        lastEvents_ = elapsed;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

int TProgress::SetThresholdMs(int Milliseconds)
{
    return std::exchange(ThresholdMs, Milliseconds);
}

int TProgress::DialogsShown()
{
    return Shown;
}
