// clipboard-reader: prints the text on the X CLIPBOARD selection (UTF-8), as another program
// pasting it would take it; status 1 when no program offers one within a few seconds.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fputs("clipboard-reader: no X display\n", stderr);
        return 1;
    }
    // The window is never mapped; it exists because a selection request needs a requestor window,
    // on which the owner leaves the converted text as a property.
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "CLIPBOARD_READER", False);
    XConvertSelection(display, clipboard, utf8, property, window, CurrentTime);
    XFlush(display);
    // The answer arrives later as an event, so the queue is polled: 500 rounds with a 10 ms sleep
    // make about five seconds.
    for (int waited = 0; waited < 500; ++waited) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != SelectionNotify)
                continue;
            // A property of None means the conversion was refused or the selection has no owner,
            // so waiting longer would bring nothing.
            if (event.xselection.property == None)
                return 1;
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* data = nullptr;
            // The length is counted in 32-bit units, so 1 << 20 reads at most 4 MiB; for 8-bit
            // text, items is the number of bytes.
            XGetWindowProperty(display, window, property, 0, 1 << 20, False, AnyPropertyType, &type,
                               &format, &items, &left, &data);
            if (data) {
                std::fwrite(data, 1, items, stdout);
                XFree(data);
            }
            XCloseDisplay(display);
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);
    return 1;
}
