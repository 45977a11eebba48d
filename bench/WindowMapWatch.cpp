#include "WindowMapWatch.h"

#include "ChildProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <poll.h>
#include <sys/wait.h>

namespace {

// A window may be gone by the time its owner is asked for; that is no failure of the watch.
int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

// Whether the child has ended, leaving it to be waited for by its parent.
bool hasEnded(pid_t process)
{
    siginfo_t info{};
    return waitid(P_PID, id_t(process), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid == process;
}

} // namespace

WindowMapWatch::WindowMapWatch()
    : display(XOpenDisplay(nullptr))
{
    if (!display)
        child::fail("clcr-bench-mapped", "no X display to watch (DISPLAY)");
    XSetErrorHandler(&ignoreError);
    pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

WindowMapWatch::~WindowMapWatch()
{
    XCloseDisplay(display);
}

pid_t WindowMapWatch::processOf(unsigned long window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    pid_t owner = -1;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &value) == Success &&
        value && format == 32 && count == 1)
        owner = pid_t(*reinterpret_cast<const unsigned long*>(value));
    if (value)
        XFree(value);
    return owner;
}

bool WindowMapWatch::waitForWindowOf(pid_t process, int timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && processOf(event.xmap.window) == process)
                return true;
        }
        // A process that ended maps nothing more; a short wait notices that soon enough.
        if (hasEnded(process))
            return false;
        poll(&connection, 1, 10);
    }
    return false;
}
