#pragma once

#include <sys/types.h>

// Watches an X display, from outside any program, for the moment a program's window is mapped:
// the first top-level window whose _NET_WM_PID names the process. It listens from the moment it is
// made, so a program started after it cannot map its window unseen. The windows of the root are
// watched, so the display must run no window manager, which would reparent them into its frames.
class WindowMapWatch {
public:
    // Opens DISPLAY; fails the benchmark when there is none.
    WindowMapWatch();
    ~WindowMapWatch();
    WindowMapWatch(const WindowMapWatch&) = delete;
    WindowMapWatch& operator=(const WindowMapWatch&) = delete;

    // Waits until a window of the process, a child of this one, is mapped; false when the process
    // has ended or mapped none within timeoutMs. Maps of other processes' windows are passed over.
    bool waitForWindowOf(pid_t process, int timeoutMs);

private:
    pid_t processOf(unsigned long window);

    struct _XDisplay* display = nullptr;
    unsigned long pidAtom = 0;
};
