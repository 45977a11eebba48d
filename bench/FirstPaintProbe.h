#pragma once

#include <QObject>

// Watches a program's start-up from its own main(): at the end of the first frame that a
// top-level window paints, it prints how long the process has lived and its peak resident memory,
// then ends the process. The program's code is unchanged; the probe only listens to its events.
//
// Output, one line: "first_paint_ms=<milliseconds> peak_rss_kb=<VmHWM>".
class FirstPaintProbe : public QObject {
    Q_OBJECT
public:
    // Takes "--spawned-at <ns>" (CLOCK_MONOTONIC, read by the launcher just before it started the
    // process) out of argv; without it the kernel's start time of the process is used, which is
    // only as fine as the scheduler tick.
    FirstPaintProbe(int& argc, char** argv);

    // Call once the application object exists.
    void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    qint64 spawnedAtNs = -1;
    bool painted = false;
};
