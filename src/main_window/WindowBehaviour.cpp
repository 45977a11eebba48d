#include "controls/Guard.h"
#include "core/WindowPlacement.h"
#include "core/WindowPositionStore.h"
#include "main_window/CLcrwindow.h"
#include "windows/AboutDialog.h"
#include "windows/Menu.h"
#include "windows/Mini.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScreen>
#include <QWindow>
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

void setControlEnabled(const Window& window, QStringView name, bool enabled)
{
    RuntimeControlReference<QWidget>(window, name.toString())->setEnabled(enabled);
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

    setControlEnabled(*this, u"FemaleFctCG", false);
    for (const QStringView name : {u"BWSnkM", u"AlbSnkM", u"ScSnkM"})
        setControlEnabled(*this, name, true);
    for (const QStringView name : {u"BWSnkF", u"AlbSnkF", u"ScSnkF"})
        setControlEnabled(*this, name, false);

    miniWindow = std::make_unique<Mini>(this);
    miniWindow->move(firstRunPosition);
    miniWindow->hide();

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

void CLcrwindow::showEvent(QShowEvent* event)
{
    // The frame is known only once the window manager has framed the window, which it has when the
    // window is first on screen.
    if (!placedWithFrame && windowHandle())
        windowHandle()->installEventFilter(this);
    Window::showEvent(event);
}

bool CLcrwindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !placedWithFrame &&
        windowHandle()->isExposed()) {
        placedWithFrame = true;
        windowHandle()->removeEventFilter(this);
        runGuarded([this] { placeOnScreen(geometry().topLeft()); });
    }
    return Window::eventFilter(watched, event);
}

void CLcrwindow::EnableMenuItems()
{
    Menu::instance()->item(u"aboutMenu"_s)->setEnabled(true);
}

bool CLcrwindow::aboutMenu_Action()
{
    (new AboutDialog)->show();
    return false;
}

void CLcrwindow::MiniButton_Action()
{
    hide();
    miniWindow->show();
    // So that its keys (Return, Ctrl+Q) work at once.
    miniWindow->activateWindow();
}
