// Renders the main window's four pages, the eGFR window, the paediatric eGFR window, the measured
// clearance window and the eGFR course window, each with a worked example calculated, to PNG files
// for the documentation. Run it through scripts/screenshots.sh.

#include "PageTables.h"
#include "app/App.h"
#include "controls/EntryTable.h"
#include "core/RuntimeBeep.h"
#include "main_window/CLcrwindow.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrTrendControlNames.h"
#include "windows/EgfrTrendWindow.h"
#include "windows/EgfrWindow.h"
#include "windows/MeasuredClearanceControlNames.h"
#include "windows/MeasuredClearanceWindow.h"
#include "windows/PaediatricEgfrControlNames.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Shot {
    const char* file;
    std::size_t page;
    bool female;
    // The page's inputs in the order the equation takes them.
    QStringList values;
};

void press(Window& window, QStringView name)
{
    RuntimeControlReference<QAbstractButton>(window, name)->click();
}

using Typed = std::initializer_list<std::pair<QStringView, QString>>;

// Clicks the choice, where there is one, types each field's text and presses the calculate button.
void calculate(Window& window, QStringView choice, Typed typed, QStringView calculateButton)
{
    if (!choice.isEmpty())
        press(window, choice);
    for (const auto& [field, text] : typed)
        RuntimeControlReference<QLineEdit>(window, field)->setText(text);
    press(window, calculateButton);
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
        {"cockcroft-gault", 0, true, {u"60"_s, u"50"_s, u"0.8"_s}},
        {"jelliffe", 1, false, {u"60"_s, u"50"_s, u"0.8"_s}},
        {"sanaka", 2, false, {u"50"_s, u"4.0"_s, u"0.8"_s}},
        {"paediatric", 3, false, {u"100"_s, u"16"_s, u"0.4"_s}},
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
        const clcr::test::PageTable& page = clcr::test::pageTables()[shot.page];
        press(window, page.pageButton);
        if (shot.female)
            press(window, page.female);
        for (qsizetype i = 0; i < shot.values.size(); ++i)
            RuntimeControlReference<QLineEdit>(window, page.inputs[i])->setText(shot.values[i]);
        press(window, page.calculate);
        if (!save(window, shot.file))
            return 1;
    }

    // The eGFR window, opened as its menu item opens it, as a dosing sheet: a woman of 82 heavier
    // than her ideal weight, with a low creatinine counted as 0.6 for Cockcroft-Gault.
    namespace n = egfrControl;
    window.egfrMenu_Action();
    EgfrWindow& egfr = *window.egfr();
    press(egfr, n::RoundUpBoxEgfr);
    calculate(egfr, n::FemaleButtonEgfr,
              {{n::YEARegfr, u"82"_s},
               {n::SCegfr, u"0.52"_s},
               {n::CysCegfr, u"1.20"_s},
               {n::HTegfr, u"152"_s},
               {n::BWegfr, u"68"_s}},
              n::EgfrCalcButton);
    if (!save(egfr, "egfr"))
        return 1;

    // The paediatric eGFR window: a boy of 10 years 3 months with every marker and the weight.
    namespace k = paediatricEgfrControl;
    window.paediatricEgfrMenu_Action();
    PaediatricEgfrWindow& paediatric = *window.paediatricEgfr();
    calculate(paediatric, k::BoyButtonKegfr,
              {{k::YEARkegfr, u"10"_s},
               {k::MONTHkegfr, u"3"_s},
               {k::HTkegfr, u"140"_s},
               {k::SCkegfr, u"0.50"_s},
               {k::CysCkegfr, u"1.0"_s},
               {k::B2MGkegfr, u"1.6"_s},
               {k::BWkegfr, u"33"_s}},
              k::KegfrCalcButton);
    if (!save(paediatric, "paediatric-egfr"))
        return 1;

    // The measured clearance window: a day's collection of a woman of 158 cm and 52.5 kg.
    namespace m = measuredClearanceControl;
    window.measuredClearanceMenu_Action();
    MeasuredClearanceWindow& measured = *window.measuredClearance();
    calculate(measured, {},
              {{m::UCRccr, u"85.3"_s},
               {m::UVccr, u"1230"_s},
               {m::SCccr, u"0.92"_s},
               {m::HTccr, u"158"_s},
               {m::BWccr, u"52.5"_s}},
              m::CcrCalcButton);
    if (!save(measured, "measured-clearance"))
        return 1;

    // The eGFR course window: a woman born in 1950, five dates pasted from a laboratory report,
    // cystatin C on three of them.
    namespace t = egfrTrendControl;
    window.egfrTrendMenu_Action();
    EgfrTrendWindow& trend = *window.egfrTrend();
    press(trend, t::FemaleButtonTrend);
    RuntimeControlReference<QLineEdit>(trend, t::BIRTHtrend)->setText(u"昭和25年4月1日"_s);
    QGuiApplication::clipboard()->setText(u"2021/4/1\t0.78\n令和4年4月1日\t0.85\t0.95\n"
                                          u"2023/4/1\t0.98\t1.10\n2023/10/2\t1.05\n"
                                          u"2024/4/1\t1.21\t1.32\n"_s);
    auto* table = RuntimeControlReference<EntryTable>(trend, t::TrendTable);
    table->setCurrentCell(0, 0);
    table->paste();
    press(trend, t::TrendCalcButton);
    return save(trend, "egfr-trend") ? 0 : 1;
}
