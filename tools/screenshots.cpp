// Renders the main window's four pages and the eGFR window, each with a worked example calculated,
// to PNG files for the documentation. Run it through scripts/screenshots.sh.

#include "app/App.h"
#include "core/RuntimeBeep.h"
#include "main_window/CLcrwindow.h"
#include "windows/EgfrWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Shot {
    const char* file;
    const char* pageButton;
    const char* sexButton;
    QStringList fields;
    const char* calculate;
};

void fill(Window& window, const QStringList& fields)
{
    for (const QString& entry : fields)
        RuntimeControlReference<QLineEdit>(window, entry.section(u'=', 0, 0))
            ->setText(entry.section(u'=', 1));
}

void press(Window& window, const char* name)
{
    RuntimeControlReference<QAbstractButton>(window, QString::fromLatin1(name))->click();
}

} // namespace

int main(int argc, char** argv)
{
    // The program's own application object: its style and its fonts.
    App app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"."_s;
    const QString suffix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(folder);

    const Shot shots[] = {
        {"cockcroft-gault",
         "CGButton",
         "FemaleButtonCG",
         {u"YEARcg=60"_s, u"BWcg=50"_s, u"SCcg=0.8"_s},
         "CGCalcButton"},
        {"jelliffe",
         "JFButton",
         nullptr,
         {u"YEARjf=60"_s, u"SCjf=0.8"_s, u"BWjf=50"_s},
         "JFCalcButton"},
        {"sanaka",
         "SnkButton",
         nullptr,
         {u"BWSnkM=50"_s, u"AlbSnkM=4.0"_s, u"ScSnkM=0.8"_s},
         "SnkCalcButton"},
        {"paediatric",
         "KidButton",
         nullptr,
         {u"HtKid=100"_s, u"Ht=100"_s, u"BwKid=16"_s, u"ScKid=0.4"_s},
         "KidCalcButton"},
    };

    const auto save = [&folder, &suffix](Window& window, const char* file) {
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(QString::fromLatin1(file) + suffix + u".png"_s);
        if (!window.grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return false;
        }
        std::printf("%s\n", qPrintable(path));
        return true;
    };

    CLcrwindow window;
    window.show();
    for (const Shot& shot : shots) {
        press(window, shot.pageButton);
        if (shot.sexButton)
            press(window, shot.sexButton);
        fill(window, shot.fields);
        press(window, shot.calculate);
        if (!save(window, shot.file))
            return 1;
    }

    // The eGFR window, opened as its menu item opens it: a woman of 30 with every entry given.
    window.egfrMenu_Action();
    EgfrWindow& egfr = *window.egfr();
    press(egfr, "FemaleButtonEgfr");
    fill(egfr,
         {u"YEARegfr=30"_s, u"SCegfr=0.70"_s, u"CysCegfr=0.80"_s, u"HTegfr=145"_s, u"BWegfr=39"_s});
    press(egfr, "EgfrCalcButton");
    return save(egfr, "egfr") ? 0 : 1;
}
