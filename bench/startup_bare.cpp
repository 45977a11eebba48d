// The floor for the calculator's start-up: a bare Qt Widgets program of the main window's size,
// empty or, with "--japanese", showing one line of Japanese text in the default font.

#include "FirstPaintProbe.h"
#include "main_window/ControlTable.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    FirstPaintProbe probe(argc, argv);
    const bool japanese = argc > 1 && std::strcmp(argv[1], "--japanese") == 0;
    QApplication app(argc, argv);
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
