#include "FirstPaintProbe.h"
#include "PeakMemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

qint64 nowNs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Field 22 of /proc/self/stat: when the process started, in clock ticks since boot.
qint64 kernelStartNs()
{
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // The command name in field 2 may hold spaces; the fields after it are plain numbers.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int number = 3; number <= 22 && rest >> field; ++number) {
    }
    return qint64(std::stoll(field) * (1'000'000'000.0 / double(sysconf(_SC_CLK_TCK))));
}

} // namespace

FirstPaintProbe::FirstPaintProbe(int& argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--spawned-at") != 0)
            continue;
        spawnedAtNs = std::atoll(argv[i + 1]);
        for (int j = i; j + 2 <= argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        break;
    }
}

void FirstPaintProbe::install()
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        painted = true;
        // The window's own paint event comes first, its children's after it: the frame is done
        // when control is back in the event loop.
        QMetaObject::invokeMethod(this, &FirstPaintProbe::report, Qt::QueuedConnection);
    }
    return false;
}

void FirstPaintProbe::report()
{
    const qint64 elapsedNs = spawnedAtNs >= 0 ? nowNs(CLOCK_MONOTONIC) - spawnedAtNs
                                              : nowNs(CLOCK_BOOTTIME) - kernelStartNs();
    std::printf("first_paint_ms=%.3f peak_rss_kb=%ld\n", double(elapsedNs) / 1e6,
                peakResidentKb("/proc/self/status"));
    std::fflush(stdout);
    // Nothing after the first paint is measured; ending here also leaves no preference file.
    std::_Exit(0);
}
