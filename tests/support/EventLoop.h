#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace clcr::test {

// Runs the application's event loop, doing action as soon as it runs, until something ends the
// loop; its exit status. A loop that nothing ends is ended after half a minute with status 1, so
// that a test fails rather than hangs.
inline int runEventLoopUntilExit(const std::function<void()>& action)
{
    QTimer::singleShot(0, qApp, action);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    watchdog.start(30000);
    return QApplication::exec();
}

} // namespace clcr::test
