// clipboard-owner: takes the X CLIPBOARD selection and never answers a request for it, as a hung
// or remote program that owns the clipboard behaves. Prints "owner" once it owns the clipboard,
// then one line "request TARGET" for every request it receives, naming the format asked for
// ("TARGETS" asks only which formats are on offer); "lost" and it ends when another program takes
// the clipboard.

#include <X11/Xlib.h>

#include <cstdio>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("clipboard-owner: no X display\n", stderr);
        return 1;
    }
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboard, window, CurrentTime);
    if (XGetSelectionOwner(display, clipboard) != window) {
        std::fputs("clipboard-owner: could not take the clipboard\n", stderr);
        return 1;
    }
    std::puts("owner");
    std::fflush(stdout);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == SelectionRequest) {
            char* target = XGetAtomName(display, event.xselectionrequest.target);
            std::printf("request %s\n", target ? target : "?");
            std::fflush(stdout);
            XFree(target);
        } else if (event.type == SelectionClear) {
            std::puts("lost");
            std::fflush(stdout);
            break;
        }
    }
    XCloseDisplay(display);
    return 0;
}
