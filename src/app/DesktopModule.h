#pragma once

// Loads the module that holds the windows (from the program's own folder, or where the install
// puts it beside the program; no other) and runs them; what it returns, or a failure said on
// standard error where the module cannot be loaded.
int runDesktop(int argc, char** argv);
