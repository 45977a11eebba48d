#include "app/DesktopModule.h"
#include "cli/CommandLine.h"
#include "cli/EgfrSlopeCommand.h"
#include "cli/WindowOptions.h"
#include "commands/ArgumentText.h"

int main(int argc, char** argv)
{
    // A calculation on the command line needs no window, and so no display: it starts with Qt Core
    // alone. The windows' module, with what draws, is loaded only to open the windows or to draw a
    // chart.
    if (commandLineRequested(argc, argv)) {
        if (drawsChart(argumentsOf(argc, argv)))
            loadChartDrawing();
        return runCommandLine(argc, argv);
    }
    return runDesktop(argc, argv);
}
