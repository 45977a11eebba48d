#include "windows/FormWindow.h"

#include "controls/AlertLine.h"
#include "controls/ControlFactory.h"
#include "controls/Guard.h"
#include "controls/LightPalette.h"
#include "controls/ReadingOrder.h"
#include "controls/ReturnKeys.h"
#include "core/WindowPlacement.h"
#include "windows/Menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMargins>
#include <QScreen>

FormWindow::FormWindow(const FormWindowLayout& layout, QWidget* parent)
    : Window(parent, Qt::Window)
{
    setPalette(lightPalette());
    addControls(*this, layout.controls, layout.figures);
    const QList<QWidget*> stops = tabStops(*this, layout.controls);
    chainTabOrder(stops);
    firstStop = stops.value(0);
    setWindowTitle(layout.title.toString());
    setContentSize(layout.width, layout.height);
    setAutoFillBackground(true);
    content()->setAutoFillBackground(true);
    // Where no window manager draws a close button, the key is the only way to close it. Escape
    // does not close: a stray key would lose the entries.
    auto* closeKey = new QAction(this);
    closeKey->setShortcuts(QKeySequence::Close);
    addAction(closeKey);
    connect(closeKey, &QAction::triggered, this, [this] { runGuarded([this] { close(); }); });
}

void FormWindow::placeBesideTheOthers()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QList<QRect> shown;
    // Before the window manager has framed this window, its frame is taken to be the others'.
    QMargins frame;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Every window the user works in counts, the main window too (a dose is matched on what
        // it shows); menus and tool tips are gone when they matter.
        const Qt::WindowType type = window->windowType();
        if (window == this || !window->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        const QRect outer = window->frameGeometry();
        const QRect inner = window->geometry();
        shown << outer;
        frame = {inner.left() - outer.left(), inner.top() - outer.top(),
                 outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    }
    // A window's position is its frame's.
    move(placeBesideShown(fittedSize().grownBy(frame), screen->availableGeometry(), shown));
}

void FormWindow::bindForm(const FormControls& controls, std::function<void()> calculate,
                          std::function<void()> clear)
{
    connect(controls.calculateButton, &QAbstractButton::clicked, this,
            [calculate] { runGuarded(calculate); });
    connect(controls.clearButton, &QAbstractButton::clicked, this, [clear] { runGuarded(clear); });
    shownResults = controls.results;
    alertLine = controls.alert;
    // A change to what the calculation reads takes its results away.
    const auto outdated = [this] { runGuarded([this] { resultsOutdated(); }); };
    whenEdited(this, controls.entries, outdated);
    for (QAbstractButton* choice : controls.choices)
        connect(choice, &QAbstractButton::toggled, this, outdated);
    // Return and Enter calculate, as in the main window.
    QAbstractButton* calculateButton = controls.calculateButton;
    pressOnReturn(*this, [calculateButton] { calculateButton->click(); });
    // The menu bar sits in the main window where the platform puts it there; its items' shortcut
    // keys work here too (結果をコピー copies this window's record while it is the active one).
    Menu::instance()->serveShortcutsIn(this);
}

void FormWindow::present()
{
    const bool opening = !isVisible();
    if (!placed) {
        placeBesideTheOthers();
        placed = true;
    }
    show();
    raise();
    activateWindow();
    if (opening && !focusWidget() && firstStop)
        firstStop->setFocus(Qt::OtherFocusReason);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { closed(); });
    Window::closeEvent(event);
}

void FormWindow::forgetFocus()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void FormWindow::resultsOutdated()
{
    clearResults(shownResults, alertLine);
    keepRecord({});
}

void FormWindow::answerNoResult(QStringView message)
{
    sayNoResult(alertLine, message);
}

qreal FormWindow::printedPictureHeight(qreal) const
{
    return 0;
}

void FormWindow::paintPrintedPicture(QPainter&, const QRectF&) const {}

void FormWindow::keepRecord(const QString& record, const QList<RenalValue>& values)
{
    shownRecord = record;
    shownValues = record.isEmpty() ? QList<RenalValue>() : values;
    Q_EMIT recordChanged();
}
