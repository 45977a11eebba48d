// The floor for the calculator's start-up: a bare Qt Widgets program of the main window's size,
// empty or, with "--japanese", showing one line of Japanese text in the default font.
//
// It ends at its first paint, reporting as FirstPaintProbe does; with "--stay-open" it carries no
// probe and runs until it is ended, for a benchmark that watches it from outside.

#include "FirstPaintProbe.h"
#include "main_window/ControlTable.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

bool takeOption(int& argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) != 0)
            continue;
        for (int j = i; j < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    FirstPaintProbe probe(argc, argv);
    const bool japanese = takeOption(argc, argv, "--japanese");
    const bool stayOpen = takeOption(argc, argv, "--stay-open");
    QApplication app(argc, argv);
    if (!stayOpen)
        probe.install();
    QWidget window;
    window.resize(mainWindowSettings::width, mainWindowSettings::height);
    if (japanese) {
        auto* line = new QLabel(u"推定クレアチニン・クリアランス値"_s, &window);
        line->move(20, 20);
    }
    window.show();
    return app.exec();
}
