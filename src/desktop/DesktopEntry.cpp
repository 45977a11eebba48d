#include "app/App.h"
#include "app/StartupChecks.h"

#include <QtGlobal>
#include <cstdlib>

// The windows' start, which the program looks up by this name once it has loaded the module: the
// start-up checks, then the application and its main window until the last window closes.
extern "C" Q_DECL_EXPORT int clcrRunWindows(int argc, char** argv)
{
    if (!prepareToStart(argc, argv))
        return EXIT_FAILURE;
    App app(argc, argv);
    return app.run();
}
