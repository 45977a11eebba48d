#include "app/DesktopModule.h"
#include "cli/CommandLine.h"
#include "cli/WindowOptions.h"

int main(int argc, char** argv)
{
    // A calculation on the command line needs no window, and so no display: it starts with Qt Core
    // alone, and the windows' module is loaded only to open them.
    if (commandLineRequested(argc, argv))
        return runCommandLine(argc, argv);
    return runDesktop(argc, argv);
}
