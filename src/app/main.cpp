#include "app/App.h"
#include "app/StartupChecks.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (!prepareToStart(argc, argv))
        return EXIT_FAILURE;
    App app(argc, argv);
    return app.run();
}
