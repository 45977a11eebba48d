/*
 * Builds the main window in two stages and connects its controls, menu items and keys to their
 * handlers. The constructor makes the controls around the panel and page 0; the first paint of the
 * content then queues the making of the other pages, unless a lookup by name asks for one sooner.
 * Both ways lead through makePages, which makes a page once, finds its controls, binds its events
 * and applies its sex buttons. An edit to a page's entries clears its results and its record
 * together. Closing the window saves the run's state once and then quits the application.
 */
#include "main_window/CLcrwindow.h"

#include "controls/BevelButton.h"
#include "controls/ControlFactory.h"
#include "controls/Guard.h"
#include "controls/LightPalette.h"
#include "controls/NumbField.h"
#include "controls/PagePanel.h"
#include "controls/ReadingOrder.h"
#include "controls/ReturnKeys.h"
#include "core/ClearanceForm.h"
#include "main_window/ControlNames.h"
#include "main_window/ControlTable.h"
#include "main_window/EventBindings.h"
#include "windows/DoseWindow.h"
#include "windows/EgfrTrendWindow.h"
#include "windows/EgfrWindow.h"
#include "windows/MeasuredClearanceWindow.h"
#include "windows/Menu.h"
#include "windows/Mini.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QRadioButton>
#include <QShortcut>
#include <QWindow>

using namespace Qt::StringLiterals;

CLcrwindow::CLcrwindow(QWidget* parent)
    : Window(parent)
{
    setObjectName(u"CLcrwindow"_s);
    setPalette(lightPalette());
    // Runs before the control maker is set, so nothing called from here may count on a control of
    // pages 1 to 3 being made on demand.
    CreateControls();
    Layout();
    Open();
    // The other pages are made once the first one is on the screen, or as soon as one of their
    // controls is asked for.
    setControlMaker([this](QStringView name) { makePageOf(name); });
    // The content's first paint, seen by eventFilter, is what starts the making of the remaining
    // pages.
    content()->installEventFilter(this);
}

// Defined here because the unique_ptr members need the complete window types, which the header
// only declares.
CLcrwindow::~CLcrwindow() = default;

void CLcrwindow::Layout()
{
    setMenuBar(Menu::instance());
    setWindowTitle(mainWindowSettings::title.toString());
    setContentSize(mainWindowSettings::width, mainWindowSettings::height);
    setAutoFillBackground(true);
    content()->setAutoFillBackground(true);
}

void CLcrwindow::CreateControls()
{
    // What the first paint shows: the title, the page panel, the page buttons and page 0.
    makePages({outsidePanel, 0});
    bindKeys();
    aboutItem = Menu::instance()->item(u"aboutMenu"_s);
    connect(aboutItem, &QAction::triggered, this,
            [this] { runGuarded([this] { aboutMenu_Action(); }); });
    connect(Menu::instance()->item(u"egfrMenu"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { egfrMenu_Action(); }); });
    connect(Menu::instance()->item(u"paediatricEgfrMenu"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { paediatricEgfrMenu_Action(); }); });
    connect(Menu::instance()->item(u"measuredClearanceMenu"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { measuredClearanceMenu_Action(); }); });
    connect(Menu::instance()->item(u"egfrTrendMenu"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { egfrTrendMenu_Action(); }); });
    // Enabled while the eGFR course window shows a course.
    QAction* saveChart = Menu::instance()->item(u"saveChartMenu"_s);
    saveChart->setEnabled(false);
    connect(saveChart, &QAction::triggered, this,
            [this] { runGuarded([this] { saveChartMenu_Action(); }); });
    connect(Menu::instance()->item(u"doseMenu"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { doseMenu_Action(); }); });
    connect(Menu::instance()->item(u"doseTableMenu"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { doseTableMenu_Action(); }); });
    // Always enabled, so that their shortcuts always answer: with the record, or with a message.
    connect(Menu::instance()->item(u"EditCopyResult"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { EditCopyResult_Action(); }); });
    connect(Menu::instance()->item(u"FilePrint"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { FilePrint_Action(); }); });
    connect(Menu::instance()->item(u"FileSavePdf"_s), &QAction::triggered, this,
            [this] { runGuarded([this] { FileSavePdf_Action(); }); });
}

void CLcrwindow::makePages(std::initializer_list<int> panelPages)
{
    QList<int> toMake;
    for (const int page : panelPages) {
        // Slot 0 stands for outsidePanel and slot 1 for page 0, hence the + 1. Pages already made
        // drop out: if page 2 was asked for early, a later {1, 2, 3} makes 1 and 3.
        if (!pageMade[std::size_t(page + 1)])
            toMake << page;
        // Marked before the controls exist, so that a lookup by name while the page is being made
        // comes back with nothing to make instead of starting the same page again.
        pageMade[std::size_t(page + 1)] = true;
    }
    if (toMake.isEmpty())
        return;
    // One pass in table order, so that the controls are made in their order.
    addControls(*this, mainWindowControls(), clearanceFigures,
                [&toMake](const ControlRow& row) { return toMake.contains(row.page); });
    // The order matters: takeSexButtons calls the handlers directly, so the page's typed controls
    // must have been found by then.
    for (const int page : toMake) {
        findControls(page);
        bindEvents(page);
        takeSexButtons(page);
    }
    // Rebuilt in full after each addition, since a new page's stops belong ahead of the page
    // buttons, which are already in the chain.
    chainTabStops();
}

void CLcrwindow::chainTabStops()
{
    // A page not made yet has an empty list here and adds nothing.
    QList<QWidget*> chain;
    for (const QList<QWidget*>& stops : tabStopsOfPage)
        chain << stops;
    chain << tabStops(*this, rowsOfPage(outsidePanel));
    chainTabOrder(chain);
}

void CLcrwindow::findControls(int panelPageNumber)
{
    // outsidePanel is no Page and must not reach the cast below; it has the panel and the page
    // buttons instead of entries and results.
    if (panelPageNumber != outsidePanel) {
        findPageControls(Page(panelPageNumber));
        return;
    }
    panel = RuntimeControlReference<PagePanel>(*this, control::CLcrPanel);
    for (const Page page : mainWindowPages)
        pageButtonControls[pageIndex(page)] =
            RuntimeControlReference<BevelButton>(*this, pageButtons[pageIndex(page)]);
}

void CLcrwindow::findPageControls(Page page)
{
    // The one index serves all the per-page arrays, so the results, alert, calculate button and
    // tab stops of a page stay together.
    const std::size_t index = pageIndex(page);
    calculateButtonControls[index] =
        RuntimeControlReference<QAbstractButton>(*this, calculateButtons[index]);
    tabStopsOfPage[index] = tabStops(*this, rowsOfPage(panelPage(page)));
    // A change to what the calculation reads takes its results away.
    const auto outdated = [this, page] { runGuarded([this, page] { resultsOutdated(page); }); };
    switch (page) {
    case Page::CockcroftGault:
        cgControls = cockcroftGaultControls(*this);
        pageResults[index] = cgControls->results;
        pageAlerts[index] = cgControls->alert;
        whenEdited(this, cgControls->entries.all(), outdated);
        // toggled fires when the button goes on and when it goes off, so listening to one of the
        // two sex buttons catches a change either way, including one made by code.
        connect(cgControls->femaleButton, &QAbstractButton::toggled, this, outdated);
        connect(cgControls->femaleFactor, &QComboBox::currentIndexChanged, this, outdated);
        break;
    case Page::Jelliffe:
        jfControls = jelliffeControls(*this);
        pageResults[index] = jfControls->results;
        pageAlerts[index] = jfControls->alert;
        whenEdited(this, jfControls->entries.all(), outdated);
        connect(jfControls->femaleButton, &QAbstractButton::toggled, this, outdated);
        break;
    case Page::Sanaka:
        snkControls = sanakaControls(*this);
        pageResults[index] = snkControls->results;
        pageAlerts[index] = snkControls->alert;
        // Both rows are watched, whichever sex is chosen, so an edit in either one clears the
        // results.
        whenEdited(this, snkControls->maleRow.all(), outdated);
        whenEdited(this, snkControls->femaleRow.all(), outdated);
        connect(snkControls->maleButton, &QAbstractButton::toggled, this, outdated);
        break;
    case Page::Paediatric:
        kidControls = paediatricControls(*this);
        pageResults[index] = kidControls->results;
        pageAlerts[index] = kidControls->alert;
        whenEdited(this, kidControls->entries.all(), outdated);
        break;
    }
}

void CLcrwindow::resultsOutdated(Page page)
{
    const std::size_t index = pageIndex(page);
    // The figures shown and the record kept go together. An empty record with no values leaves
    // nothing from the old entries to copy, print or match a dose on.
    clearResults(pageResults[index], pageAlerts[index]);
    keepRecord(page, {});
}

void CLcrwindow::makePageOf(QStringView name)
{
    // A name the table does not hold finds the controls around the panel, all made already.
    makePages({pageOfControl(name)});
}

void CLcrwindow::makeTheRest()
{
    // The page numbers are those of the panel after page 0. Any that a lookup has already made are
    // skipped by makePages.
    makePages({1, 2, 3});
    mini();
    restoreDoseTable();
}

bool CLcrwindow::eventFilter(QObject* watched, QEvent* event)
{
    // The content is painted many times in a run; restScheduled lets the first paint alone queue
    // the work. The event is still passed on below, so the paint itself goes ahead.
    if (watched == content() && event->type() == QEvent::Paint && !restScheduled) {
        restScheduled = true;
        // Queued, so that the paint is finished and on the screen first. A window manager has
        // framed the window by then: it is placed once more, now with its frame.
        QMetaObject::invokeMethod(
            this,
            [this] {
                runGuarded([this] {
                    placeOnScreen(geometry().topLeft());
                    makeTheRest();
                });
            },
            Qt::QueuedConnection);
    }
    return Window::eventFilter(watched, event);
}

// A page made later takes the state its sex buttons stand for: the fields of the sex not chosen
// are off.
void CLcrwindow::takeSexButtons(int panelPageNumber)
{
    // A button that is checked when it is made emits no clicked signal, so its handler is called
    // here by hand.
    for (const EventBinding& binding : mainWindowBindings()) {
        if (binding.event != ControlEvent::Action ||
            pageOfControl(binding.control) != panelPageNumber)
            continue;
        // The cast gives null for push buttons, which also have Action bindings; without it,
        // making a page would run its calculate and clear handlers too.
        auto* radio = qobject_cast<QRadioButton*>(findControl(binding.control));
        if (radio && radio->isChecked())
            (this->*binding.handler)();
    }
}

void CLcrwindow::bindEvents(int panelPageNumber)
{
    for (const EventBinding& binding : mainWindowBindings()) {
        const QStringView name = binding.control;
        if (pageOfControl(name) != panelPageNumber)
            continue;
        // Copied out of the binding, because the lambda runs long after this loop has ended.
        const auto handler = binding.handler;
        const auto run = [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); };
        switch (binding.event) {
        case ControlEvent::Action:
            // clicked and not toggled: setChecked from code does not run the handler, while
            // click() does.
            connect(RuntimeControlReference<QAbstractButton>(*this, name),
                    &QAbstractButton::clicked, this, run);
            break;
        case ControlEvent::SelChange: {
            auto* field = RuntimeControlReference<QLineEdit>(*this, name);
            // No single signal covers a moved cursor, a changed selection and changed text. One
            // keystroke can fire more than one of them, so the handler must bear being run several
            // times in a row.
            connect(field, &QLineEdit::cursorPositionChanged, this, run);
            connect(field, &QLineEdit::selectionChanged, this, run);
            connect(field, &QLineEdit::textChanged, this, run);
            break;
        }
        case ControlEvent::KeyDown: {
            const auto keyHandler = binding.keyHandler;
            connect(RuntimeControlReference<NumbField>(*this, name), &NumbField::KeyDownEvent, this,
                    [this, keyHandler](const QString& key) {
                        runGuarded([this, keyHandler, &key] { (this->*keyHandler)(key); });
                    });
            break;
        }
        }
    }
}

void CLcrwindow::bindKeys()
{
    // Return and Enter press the calculate button of the page on show.
    pressOnReturn(*this, [this] { pressCalculateButton(); });
    // Ctrl+1 to Ctrl+4 show the pages, as their buttons do.
    for (const Page page : mainWindowPages) {
        // Relies on the digit keys having consecutive codes: index 0 gives Key_1 and index 3 gives
        // Key_4.
        const auto key = Qt::Key(Qt::Key_1 + int(pageIndex(page)));
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        connect(shortcut, &QShortcut::activated, this, [this, page] {
            runGuarded([this, page] { pageButtonControls[pageIndex(page)]->click(); });
        });
    }
}

void CLcrwindow::pressCalculateButton()
{
    // The pointer is filled in by findPageControls, so the page on show must have been made before
    // this is called.
    calculateButtonControls[pageIndex(shownPage())]->click();
}

void CLcrwindow::closeEvent(QCloseEvent* event)
{
    // Saved before quitting, while the window and its controls still exist.
    runGuarded([this] { finishRun(); });
    event->accept();
    // Quits explicitly, since other windows of the program may still be open and would otherwise
    // keep it running.
    QCoreApplication::quit();
}

void CLcrwindow::changeEvent(QEvent* event)
{
    // ActivationChange comes on losing the focus as well as on gaining it; the menu items are
    // brought up to date on gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runGuarded([this] { EnableMenuItems(); });
    Window::changeEvent(event);
}

void CLcrwindow::finishRun()
{
    if (runFinished)
        return;
    // Set before Close(), so that a second call, even one arriving while Close() is still at work,
    // returns at once and saves nothing twice.
    runFinished = true;
    Close();
}
