#pragma once
// Measuring start-up: the time from the start of a new reader process to the first painted
// frame of its main window, with the title page and its picture shown.

// Starts this program again as a probe and prints the milliseconds it took and the probe's
// peak memory at that moment ("71.3 ms, 52340 KB"). Returns the exit code.
int MeasureStartupTime(const char* Program);

// In the probe: after the window's first paint, prints the monotonic clock in nanoseconds
// and ends the event loop.
void ReportFirstPaint(class QWidget& Window);
