#pragma once

#include <QStringList>

// True when the arguments ask for the command line: anything but Qt's own window options
// (-platform offscreen, -style fusion, -reverse …), which leave the window to open.
bool commandLineRequested(int argc, char** argv);

// The arguments without Qt's window options and their values, wherever they stand, for a command
// that opens no window. The values of the command's own options (optionsTakingValues, without
// their dashes) are kept whatever they look like, and so is everything after "--".
QStringList withoutWindowOptions(const QStringList& arguments,
                                 const QStringList& optionsTakingValues);
