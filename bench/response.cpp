// Response of the main window, measured in the process on the offscreen platform: from a click
// on a page's calculate button to its results painted, and from a click on a page button to the
// page painted. The input changes between clicks, so that every click shows new results.
//
// clcr-bench-response [--clicks N]   (10000 by default, for each page and for the page switch)

#include "PageTables.h"
#include "Statistics.h"
#include "SummaryTable.h"
#include "app/App.h"
#include "main_window/CLcrwindow.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct PageCase {
    const char* label;
    std::size_t page;
    // The page's inputs in the order the equation takes them.
    std::array<const char16_t*, 3> inputs;
    // The input changed between clicks, between these two values.
    int varied;
    std::array<const char16_t*, 2> values;
};

const PageCase pages[] = {
    {"Cockcroft & Gault", 0, {u"60", u"50", u"0.8"}, 1, {u"50", u"51"}},
    {"Jelliffe", 1, {u"60", u"50", u"0.8"}, 1, {u"50", u"51"}},
    {"Sanaka", 2, {u"50", u"4.0", u"0.8"}, 0, {u"50", u"51"}},
    {"paediatric", 3, {u"100", u"16", u"0.4"}, 1, {u"16", u"17"}},
};

constexpr double calculateGoalMs = 0.2;
constexpr double pageSwitchGoalMs = 2.0;

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

template <class Control> Control* control(CLcrwindow& window, const QString& name)
{
    return RuntimeControlReference<Control>(window, name);
}

// Counts the paints of one widget, to make sure that what is timed includes the painting.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One click and everything it causes, up to the paint; in milliseconds.
double timedClick(QAbstractButton* button)
{
    QElapsedTimer timer;
    timer.start();
    button->click();
    QCoreApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

std::string figure(const std::vector<double>& ms)
{
    return summary::fixed(median(ms), 3) + " / " + summary::fixed(percentile(ms, 0.99), 3) + " ms";
}

void warnIfUnpainted(const char* what, int paints, int clicks)
{
    if (paints < clicks)
        std::fprintf(stderr, "clcr-bench-response: %s painted %d times in %d clicks\n", what,
                     paints, clicks);
}

void measureCalculations(CLcrwindow& window, int clicks)
{
    for (const PageCase& page : pages) {
        const clcr::test::PageTable& table = clcr::test::pageTables()[page.page];
        control<QAbstractButton>(window, table.pageButton)->click();
        for (std::size_t i = 0; i < page.inputs.size(); ++i)
            control<QLineEdit>(window, table.inputs[qsizetype(i)])->setText(text(page.inputs[i]));
        auto* varied = control<QLineEdit>(window, table.inputs[page.varied]);
        auto* calculate = control<QAbstractButton>(window, table.calculate);
        PaintCounter resultPaints(control<QLineEdit>(window, table.results.first()));

        std::vector<double> ms;
        ms.reserve(std::size_t(clicks));
        for (int click = 0; click < clicks; ++click) {
            varied->setText(text(page.values[std::size_t(click % 2)]));
            QCoreApplication::processEvents();
            ms.push_back(timedClick(calculate));
        }
        warnIfUnpainted(page.label, resultPaints.paints, clicks);
        summary::printRow({std::string("Calculate, ") + page.label +
                               ": click to results painted (median / p99 of " +
                               std::to_string(clicks) + ")",
                           "offscreen", figure(ms), "", "",
                           summary::verdict(median(ms), calculateGoalMs, "0.2 ms")});
    }
}

void measurePageSwitches(CLcrwindow& window, int clicks)
{
    PaintCounter windowPaints(window.content());
    std::vector<double> ms;
    ms.reserve(std::size_t(clicks));
    for (int click = 0; click < clicks; ++click) {
        const auto& tables = clcr::test::pageTables();
        const QString& next = tables[std::size_t(click + 1) % tables.size()].pageButton;
        ms.push_back(timedClick(control<QAbstractButton>(window, next)));
    }
    warnIfUnpainted("the window", windowPaints.paints, clicks);
    summary::printRow(
        {"Page switch: click to page painted (median / p99 of " + std::to_string(clicks) + ")",
         "offscreen", figure(ms), "", "", summary::verdict(median(ms), pageSwitchGoalMs, "2 ms")});
}

// The first switch to each page, made right after the first paint, before the window has made
// its other pages from the event loop: the page is made as it is shown.
void measureFirstSwitches(int windows)
{
    const auto& tables = clcr::test::pageTables();
    std::vector<double> ms;
    for (int round = 0; round < windows; ++round) {
        for (std::size_t page = 1; page < tables.size(); ++page) {
            CLcrwindow fresh;
            fresh.show();
            fresh.repaint();
            ms.push_back(timedClick(control<QAbstractButton>(fresh, tables[page].pageButton)));
        }
    }
    summary::printRow({"First switch to a page, right after the first paint (median / p99 of " +
                           std::to_string(ms.size()) + ")",
                       "offscreen", figure(ms), "", "",
                       summary::verdict(median(ms), pageSwitchGoalMs, "2 ms")});
}

int clickCount(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--clicks") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    }
    return 10000;
}

} // namespace

int main(int argc, char** argv)
{
    const int clicks = clickCount(argc, argv);
    // Measured without a display, and never with the user's own preference file.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));

    App app(argc, argv);
    CLcrwindow mainWindow;
    CLcrwindow* window = &mainWindow;
    window->show();
    QCoreApplication::processEvents();

    summary::printHeader();
    measureCalculations(*window, clicks);
    measurePageSwitches(*window, clicks);
    measureFirstSwitches(std::max(1, std::min(clicks, 100)));
    return 0;
}
