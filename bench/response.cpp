// Response of the main window, measured in the process on the offscreen platform: from a click
// on a page's calculate button to its results painted, and from a click on a page button to the
// page painted. The input changes between clicks, so that every click shows new results.
//
// clcr-bench-response [--clicks N]   (10000 by default, for each page and for the page switch)

#include "Statistics.h"
#include "SummaryTable.h"
#include "app/App.h"
#include "main_window/CLcrwindow.h"
#include "main_window/EventBindings.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Field {
    const char16_t* name;
    const char16_t* value;
};

struct PageCase {
    const char* label;
    int page;
    std::vector<Field> inputs;
    // Changed between clicks, between these two values.
    const char16_t* variedField;
    const char16_t* values[2];
    const char16_t* result;
};

const PageCase pages[] = {
    {"Cockcroft & Gault",
     0,
     {{u"YEARcg", u"60"}, {u"BWcg", u"50"}, {u"SCcg", u"0.8"}},
     u"BWcg",
     {u"50", u"51"},
     u"CCrCG"},
    {"Jelliffe",
     1,
     {{u"YEARjf", u"60"}, {u"SCjf", u"0.8"}, {u"BWjf", u"50"}},
     u"BWjf",
     {u"50", u"51"},
     u"CCrjf"},
    {"Sanaka",
     2,
     {{u"BWSnkM", u"50"}, {u"AlbSnkM", u"4.0"}, {u"ScSnkM", u"0.8"}},
     u"BWSnkM",
     {u"50", u"51"},
     u"CCrSnk"},
    {"paediatric",
     3,
     {{u"HtKid", u"100"}, {u"BwKid", u"16"}, {u"ScKid", u"0.4"}},
     u"BwKid",
     {u"16", u"17"},
     u"CCrKid"},
};

constexpr double calculateGoalMs = 0.2;
constexpr double pageSwitchGoalMs = 2.0;

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

template <class Control> Control* control(CLcrwindow& window, const char16_t* name)
{
    return RuntimeControlReference<Control>(window, text(name));
}

template <class Control> Control* control(CLcrwindow& window, QStringView name)
{
    return RuntimeControlReference<Control>(window, name.toString());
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
        control<QAbstractButton>(window, pageButtons[page.page])->click();
        for (const Field& input : page.inputs)
            control<QLineEdit>(window, input.name)->setText(text(input.value));
        auto* varied = control<QLineEdit>(window, page.variedField);
        auto* calculate = control<QAbstractButton>(window, calculateButtons[page.page]);
        PaintCounter resultPaints(control<QLineEdit>(window, page.result));

        std::vector<double> ms;
        ms.reserve(std::size_t(clicks));
        for (int click = 0; click < clicks; ++click) {
            varied->setText(text(page.values[click % 2]));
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
        const QStringView next = pageButtons[std::size_t(click + 1) % std::size(pageButtons)];
        ms.push_back(timedClick(control<QAbstractButton>(window, next)));
    }
    warnIfUnpainted("the window", windowPaints.paints, clicks);
    summary::printRow(
        {"Page switch: click to page painted (median / p99 of " + std::to_string(clicks) + ")",
         "offscreen", figure(ms), "", "", summary::verdict(median(ms), pageSwitchGoalMs, "2 ms")});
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
    CLcrwindow* window = CLcrwindow::instance();
    window->show();
    QCoreApplication::processEvents();

    summary::printHeader();
    measureCalculations(*window, clicks);
    measurePageSwitches(*window, clicks);
    return 0;
}
