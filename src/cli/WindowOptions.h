#pragma once

// True when the arguments ask for the command line: anything but Qt's own window options
// (-platform offscreen, -style fusion, -reverse …), which leave the window to open.
bool commandLineRequested(int argc, char** argv);
