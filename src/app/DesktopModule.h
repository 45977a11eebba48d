#pragma once

// The module that holds the windows, and with them what draws (Qt Widgets and Gui), loaded from
// the program's own folder or where the install puts it beside the program, and from no other.

// Loads the module and runs the windows; what they return, or a failure said on standard error
// where the module cannot be loaded.
int runDesktop(int argc, char** argv);

// Loads the module for the command line's chart, which it then draws by the module's drawing;
// where the module cannot be loaded, the command line says it cannot draw.
void loadChartDrawing();
