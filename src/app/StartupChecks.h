#pragma once

// What start-up sees to before the application object exists. Run first in main().
//
// Standard input, output and error that were closed (clcr 2>&-) are opened on /dev/null, so that
// no descriptor the program opens later, such as its connection to the display, takes their
// place and receives what is written there. Outside a desktop session, without XDG_RUNTIME_DIR,
// Qt's note that it takes a runtime folder of its own is not printed. Then, where the window
// system needs a display and none is named, one line on standard error says so and the result is
// false: the program cannot start.
bool prepareToStart(int argc, char** argv);

// True when every window-system platform Qt would try (-platform on the command line, otherwise
// QT_QPA_PLATFORM, otherwise its default) talks to a display server and no display is named:
// neither DISPLAY nor WAYLAND_DISPLAY is set, nor, for Wayland, does the compositor's default
// socket exist. Always false where the system has no such servers.
bool displayMissing(int argc, char** argv);
