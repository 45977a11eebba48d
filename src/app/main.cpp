#include "app/App.h"
#include "app/StartupChecks.h"
#include "cli/CommandLine.h"
#include "cli/WindowOptions.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    // A calculation on the command line needs no window, and so no display.
    if (commandLineRequested(argc, argv))
        return runCommandLine(argc, argv);
    if (!prepareToStart(argc, argv))
        return EXIT_FAILURE;
    App app(argc, argv);
    return app.run();
}
