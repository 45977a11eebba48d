#include "app/App.h"
#include "cli/CommandLine.h"

int main(int argc, char** argv)
{
    // Arguments ask for a calculation without the window, and so without a display.
    if (argc > 1)
        return runCommandLine(argc, argv);
    App app(argc, argv);
    return app.run();
}
