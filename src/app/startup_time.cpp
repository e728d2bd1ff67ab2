/*
 * Times start-up by running this program again with --startup-probe, with the child's standard
 * output sent into a pipe. In the child, FirstPaintReporter waits for the window's first paint,
 * prints the monotonic clock and the peak resident size, and quits. The parent subtracts its own
 * clock reading, taken just before the spawn. Both processes read the same CLOCK_MONOTONIC, so the
 * two readings can be compared.
 */
#include "app/startup_time.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

long long MonotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // For example, 2 s and 5 ns give 2000000005.
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class FirstPaintReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            // Queued, so that the paint that is under way finishes first.
            QTimer::singleShot(0, this, [] {
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                // ru_maxrss is reported in kilobytes on Linux.
                std::printf("%lld %ld\n", MonotonicNs(), usage.ru_maxrss);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

} // namespace

int MeasureStartupTime(const char* Program)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end, and the child does not keep the
    // read end.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    // Without a display the probe draws offscreen, as --render does.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char* const args[] = {const_cast<char*>(Program), const_cast<char*>("--startup-probe"), nullptr};
    const long long started = MonotonicNs();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, Program, &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write end, so read gets end-of-file if the child exits without
    // printing.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        std::fprintf(stderr, "citaren: program sa nepodarilo spustiť\n");
        return 1;
    }
    char buffer[64] = {};
    // One read is enough for the probe's single flushed line. Reading at most 63 bytes keeps the
    // buffer null-terminated for sscanf.
    const ssize_t length = read(pipeEnds[0], buffer, sizeof buffer - 1);
    close(pipeEnds[0]);
    int status = 0;
    // The child is reaped whether or not anything was read.
    waitpid(child, &status, 0);
    if (length <= 0) {
        std::fprintf(stderr, "citaren: okno sa nevykreslilo\n");
        return 1;
    }
    long long painted = 0;
    long peakKb = 0;
    std::sscanf(buffer, "%lld %ld", &painted, &peakKb);
    // If the paint came 71300000 ns after the spawn, this prints 71.3 ms.
    std::printf("%.1f ms, %ld KB\n", (painted - started) / 1e6, peakKb);
    return 0;
}

void ReportFirstPaint(QWidget& Window)
{
    Window.installEventFilter(new FirstPaintReporter(&Window));
}
