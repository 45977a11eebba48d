// The calculator's start-up as main() runs it, watched until the main window's first paint.
//
// "--japanese-font FAMILY" puts that family first among the fonts that stand for "osaka", to
// compare the candidates; the program itself is left as it is.

#include "FirstPaintProbe.h"
#include "app/App.h"

#include <QFont>
#include <cstring>

int main(int argc, char** argv)
{
    FirstPaintProbe probe(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--japanese-font") == 0) {
        // The program's own substitutions are appended to this one when its first font is made.
        for (const char* name : {"osaka", "Osaka"})
            QFont::insertSubstitution(QString::fromLatin1(name), QString::fromUtf8(argv[2]));
        argc = 1;
    }
    App app(argc, argv);
    probe.install();
    return app.run();
}
