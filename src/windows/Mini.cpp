#include "windows/Mini.h"

#include "controls/ControlFactory.h"
#include "controls/ControlRow.h"
#include "controls/Guard.h"
#include "windows/Menu.h"
#include "windows/PressKeys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace {

// The picture covers the whole window, and a little more.
constexpr ControlRow miniControls[] = {
    {.number = 1,
     .name = u"Canvas1",
     .kind = ControlKind::Canvas,
     .rect = {0, 0, 66, 66},
     .accessibleName = u"CLcr",
     .accessibleDescription = u"クリックすると計算画面に戻ります",
     .picture = 170},
};

} // namespace

Mini::Mini(QPointer<QWidget> replacedWindow)
    : Window(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , replaced(std::move(replacedWindow))
{
    setObjectName(u"Mini"_s);
    Layout();
    CreateControls();
    // No menu bar of its own, but the menus' shortcuts: Ctrl+Q quits from here too.
    Menu::instance()->serveShortcutsIn(this);
}

void Mini::Layout()
{
    setContentSize(64, 64);
    setWindowTitle(u"CLcr"_s);
    // The background colour is given but not switched on: the picture covers the window.
    QPalette background = palette();
    background.setColor(QPalette::Window, Qt::white);
    setPalette(background);
}

void Mini::CreateControls()
{
    addControls(*this, miniControls);
}

bool Mini::MouseDown(int, int)
{
    hide();
    if (replaced) {
        replaced->show();
        replaced->raise();
        replaced->activateWindow();
    }
    return false;
}

void Mini::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    runGuarded([this, at] { MouseDown(at.x(), at.y()); });
    event->accept();
}

void Mini::closeEvent(QCloseEvent* event)
{
    // Put away, the main window cannot be reached again: closing this one ends the run as the
    // Quit item does.
    event->accept();
    QCoreApplication::quit();
}

void Mini::keyPressEvent(QKeyEvent* event)
{
    if (!pressByKey(event, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space},
                    [this] { MouseDown(0, 0); }))
        Window::keyPressEvent(event);
}
