#include "app/TerminationSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: wake the event loop. The socket never blocks, so a burst of
// signals that fills it loses only wake-ups that are already pending, never the process.
void wake(int)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
    errno = savedErrno;
}

bool makeSignalPipe()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return false;
    for (const int end : signalPipe) {
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

// Takes every pending wake-up at once, so that a burst of signals is answered once.
void drainSignalPipe()
{
    char bytes[256];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
}

// A signal that was ignored when the program started stays ignored: nohup, or a shell starting
// the program in the background, has asked for exactly that.
bool ignoredAtStart(int signalNumber)
{
    struct sigaction current = {};
    return ::sigaction(signalNumber, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

} // namespace

void onTerminationSignal(QObject* context, std::function<void()> handler)
{
    if (signalPipe[0] < 0 && !makeSignalPipe())
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context,
                     [handler = std::move(handler)] {
                         drainSignalPipe();
                         handler();
                     });
    struct sigaction action = {};
    action.sa_handler = &wake;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        if (!ignoredAtStart(signalNumber))
            ::sigaction(signalNumber, &action, nullptr);
    }
}

#else

void onTerminationSignal(QObject*, std::function<void()>) {}

#endif
