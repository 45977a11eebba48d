#include "controls/AlertLine.h"
#include "controls/Guard.h"
#include "core/WindowPlacement.h"
#include "core/WindowPositionStore.h"
#include "main_window/CLcrwindow.h"
#include "windows/AboutDialog.h"
#include "windows/DoseWindow.h"
#include "windows/EgfrTrendWindow.h"
#include "windows/EgfrWindow.h"
#include "windows/MeasuredClearanceWindow.h"
#include "windows/Menu.h"
#include "windows/Mini.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScreen>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

// A settled window: the position is saved this long after the last move, so that a run that ends
// without quitting (a lost display, SIGKILL, a power cut) still keeps where the window stood.
constexpr std::chrono::milliseconds moveSettles{500};

QList<QRect> usableScreenAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

void CLcrwindow::Open()
{
    // The size first: the window is placed wholly on a screen.
    layout()->activate();
    placeOnScreen(readWindowPosition().value_or(firstRunPosition));
    settledPosition = geometry().topLeft();
    positionSaveTimer.setSingleShot(true);
    positionSaveTimer.setInterval(moveSettles);
    connect(&positionSaveTimer, &QTimer::timeout, this,
            [this] { runGuarded([this] { saveSettledPosition(); }); });

    focusFirstField();
}

void CLcrwindow::Close()
{
    positionSaveTimer.stop();
    saveWindowPosition(geometry().topLeft());
}

// The position saved and restored is the top left of the window's own area, inside the frame that
// a window manager draws around it: that is the point a new window is placed by, so a window
// comes back exactly where it stood, framed or not.
void CLcrwindow::placeOnScreen(QPoint position)
{
    const QRect own = geometry();
    const QRect framed = frameGeometry();
    const QMargins frame(own.left() - framed.left(), own.top() - framed.top(),
                         framed.right() - own.right(), framed.bottom() - own.bottom());
    setGeometry(
        QRect(placeOnScreens(position, own.size(), frame, usableScreenAreas()), own.size()));
}

void CLcrwindow::saveSettledPosition()
{
    const QPoint position = geometry().topLeft();
    if (position == settledPosition)
        return;
    settledPosition = position;
    saveWindowPosition(position);
}

void CLcrwindow::moveEvent(QMoveEvent* event)
{
    if (!runFinished)
        positionSaveTimer.start();
    Window::moveEvent(event);
}

void CLcrwindow::EnableMenuItems()
{
    if (aboutItem)
        aboutItem->setEnabled(true);
}

Mini* CLcrwindow::mini()
{
    if (!miniWindow) {
        miniWindow = std::make_unique<Mini>(this);
        miniWindow->move(firstRunPosition);
        miniWindow->hide();
    }
    return miniWindow.get();
}

FormWindow* CLcrwindow::activeFormWindow() const
{
    for (FormWindow* window : {static_cast<FormWindow*>(egfrWindow.get()),
                               static_cast<FormWindow*>(paediatricEgfrWindow.get()),
                               static_cast<FormWindow*>(measuredClearanceWindow.get()),
                               static_cast<FormWindow*>(egfrTrendWindow.get()),
                               static_cast<FormWindow*>(doseWindow.get())}) {
        if (window && window->isActiveWindow())
            return window;
    }
    return nullptr;
}

QString CLcrwindow::shownRecord() const
{
    const FormWindow* window = activeFormWindow();
    return window ? window->resultRecord() : records[pageIndex(shownPage())];
}

void CLcrwindow::keepRecord(Page page, const QString& record, const QList<RenalValue>& values)
{
    records[pageIndex(page)] = record;
    publishPageResult(page, record, values);
}

QString CLcrwindow::recordInFront(QStringView refusal)
{
    if (QString record = shownRecord(); !record.isEmpty())
        return record;
    if (FormWindow* window = activeFormWindow())
        window->answerNoResult(refusal);
    else
        sayNoResult(pageAlerts[pageIndex(shownPage())], refusal);
    return {};
}

void CLcrwindow::EditCopyResult_Action()
{
    if (const QString record = recordInFront(nothingToCopyMessage); !record.isEmpty())
        QGuiApplication::clipboard()->setText(record);
}

bool CLcrwindow::aboutMenu_Action()
{
    auto* about = new AboutDialog;
    about->show();
    // Its keys (Escape, Return, Space) reach it at once, also where no window manager hands out
    // the focus.
    about->raise();
    about->activateWindow();
    return false;
}

void CLcrwindow::egfrMenu_Action()
{
    if (!egfrWindow) {
        egfrWindow = std::make_unique<EgfrWindow>();
        followRecordOf(*egfrWindow);
    }
    egfrWindow->present();
}

void CLcrwindow::paediatricEgfrMenu_Action()
{
    if (!paediatricEgfrWindow) {
        paediatricEgfrWindow = std::make_unique<PaediatricEgfrWindow>();
        followRecordOf(*paediatricEgfrWindow);
    }
    paediatricEgfrWindow->present();
}

void CLcrwindow::measuredClearanceMenu_Action()
{
    if (!measuredClearanceWindow) {
        measuredClearanceWindow = std::make_unique<MeasuredClearanceWindow>();
        followRecordOf(*measuredClearanceWindow);
    }
    measuredClearanceWindow->present();
}

void CLcrwindow::egfrTrendMenu_Action()
{
    if (!egfrTrendWindow) {
        egfrTrendWindow = std::make_unique<EgfrTrendWindow>();
        // Its course is no current result: the dose window does not follow it.
        connect(egfrTrendWindow.get(), &EgfrTrendWindow::courseChanged, this, [this] {
            Menu::instance()->item(u"saveChartMenu"_s)->setEnabled(egfrTrendWindow->showsCourse());
        });
    }
    egfrTrendWindow->present();
}

void CLcrwindow::saveChartMenu_Action()
{
    if (egfrTrendWindow)
        egfrTrendWindow->saveChart();
}

void CLcrwindow::followRecordOf(const FormWindow& window)
{
    connect(&window, &FormWindow::recordChanged, this,
            [this, &window] { runGuarded([this, &window] { publishWindowResult(window); }); });
}

void CLcrwindow::MiniButton_Action()
{
    hide();
    mini()->show();
    // So that its keys (Return, Ctrl+Q) work at once.
    mini()->activateWindow();
}
