#include "app/App.h"
#include "app/StartupChecks.h"
#include "painting/ChartDrawing.h"

#include <QtGlobal>
#include <cstdlib>

// What the program looks up by name once it has loaded the module.

// The windows: the start-up checks, then the application and its main window until the last
// window closes.
extern "C" Q_DECL_EXPORT int clcrRunWindows(int argc, char** argv)
{
    if (!prepareToStart(argc, argv))
        return EXIT_FAILURE;
    App app(argc, argv);
    return app.run();
}

// What draws the command line's chart.
extern "C" Q_DECL_EXPORT void clcrChartDrawing(ChartDrawing* drawing)
{
    *drawing = paintingChartDrawing();
}
