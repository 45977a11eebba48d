#include "controls/Window.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A window to assistive technology, as a main window is, rather than a plain client area.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(Window::staticMetaObject.className()) &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The page of a page panel the widget is on; nullptr for one outside every panel.
const QWidget* pageOf(const QWidget* widget)
{
    for (; widget && widget->parentWidget(); widget = widget->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(widget->parentWidget()))
            return widget;
    }
    return nullptr;
}

} // namespace

Window::Window(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window)
    , contentArea(new QWidget(this))
    , frame(new QVBoxLayout(this))
{
    static const bool accessibleAsWindow = (QAccessible::installFactory(&accessibleWindow), true);
    Q_UNUSED(accessibleAsWindow);
    contentArea->setObjectName(u"content"_s);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(contentArea);
    // The window is exactly its content plus the menu bar: no resizing.
    frame->setSizeConstraint(QLayout::SetFixedSize);
    // The field the focus goes to, by Tab or by a failed check, is scrolled into sight.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && contentArea->isAncestorOf(now))
            bringIntoSight(now);
    });
}

void Window::setMenuBar(QMenuBar* bar)
{
    shownMenuBar = bar;
    frame->setMenuBar(bar);
}

void Window::setContentSize(int width, int height)
{
    contentArea->setFixedSize(width, height);
    fitScreen();
}

QSize Window::fittedSize() const
{
    return scroller ? size() : sizeHint();
}

void Window::addControl(QStringView name, QWidget* control)
{
    control->setObjectName(name.toString());
    controls.insert(name.toString(), control);
}

QWidget* Window::findControl(QStringView name) const
{
    const QString key = name.toString();
    if (makeControl && !controls.contains(key))
        makeControl(name);
    return controls.value(key);
}

void Window::setControlMaker(std::function<void(QStringView name)> maker)
{
    makeControl = std::move(maker);
}

void Window::makeRoomFor(QWidget* label)
{
    // A label on a page not on show waits for its page.
    const bool shown = label->isVisibleTo(contentArea);
    if (!shown && label != room.label)
        return;
    giveRoomBack();
    if (!shown)
        return;
    const int labelTop = label->mapTo(contentArea, QPoint()).y();
    const QWidget* labelPage = pageOf(label);
    // The controls below the label's top on its page, and those it stands in.
    QList<QWidget*> below;
    QList<QWidget*> around;
    for (const QPointer<QWidget>& control : std::as_const(controls)) {
        if (!control || control == label)
            continue;
        if (control->isAncestorOf(label)) {
            around << control;
            continue;
        }
        // A control on a control (a title on its plate) moves with it; one on another page
        // keeps its place.
        const QWidget* parent = control->parentWidget();
        const bool placedOnArea = parent == contentArea || pageOf(control) == parent;
        if (placedOnArea && (!pageOf(control) || pageOf(control) == labelPage) &&
            control->mapTo(contentArea, QPoint()).y() > labelTop)
            below << control;
    }
    // The label's text may take its own box, up to the first control below it.
    int ownRoom = label->height();
    for (const QWidget* control : std::as_const(below))
        ownRoom = std::min(ownRoom, control->mapTo(contentArea, QPoint()).y() - labelTop);
    const int extra = label->heightForWidth(label->width()) - ownRoom;
    if (extra <= 0)
        return;
    room = {label, label->height(), extra, {}, {}};
    for (QWidget* control : std::as_const(below)) {
        control->move(control->x(), control->y() + extra);
        room.moved << control;
    }
    for (QWidget* control : std::as_const(around)) {
        control->resize(control->width(), control->height() + extra);
        room.grown << control;
    }
    label->resize(label->width(), ownRoom + extra);
    contentArea->setFixedSize(contentArea->width(), contentArea->height() + extra);
    frame->activate();
    fitScreen();
    keepFootOnScreen();
    bringIntoSight(label);
}

void Window::giveRoomBack()
{
    if (room.label) {
        for (const QPointer<QWidget>& control : std::as_const(room.moved)) {
            if (control)
                control->move(control->x(), control->y() - room.extra);
        }
        for (const QPointer<QWidget>& control : std::as_const(room.grown)) {
            if (control)
                control->resize(control->width(), control->height() - room.extra);
        }
        room.label->resize(room.label->width(), room.labelHeight);
        contentArea->setFixedSize(contentArea->width(), contentArea->height() - room.extra);
        frame->activate();
    }
    room = {};
    fitScreen();
}

void Window::keepFootOnScreen()
{
    const QScreen* shownOn = screen();
    if (!isVisible() || !shownOn)
        return;
    const QRect framed = frameGeometry();
    const QRect area = shownOn->availableGeometry();
    const int up = std::min(framed.bottom() - area.bottom(), framed.top() - area.top());
    if (up > 0)
        move(pos() - QPoint(0, up));
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitScreen();
}

void Window::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // A window manager's frame, or another screen, leaves another area for the content.
    fitScreen();
}

void Window::fitScreen()
{
    const QScreen* shownOn = screen();
    if (!shownOn)
        return;
    const QRect area = shownOn->availableGeometry();
    const QMargins margins(geometry().left() - frameGeometry().left(),
                           geometry().top() - frameGeometry().top(),
                           frameGeometry().right() - geometry().right(),
                           frameGeometry().bottom() - geometry().bottom());
    // Before a window manager has framed the window its frame is unknown: fitted again once it
    // is framed (it moves then), and moved up if its foot is off the screen.
    const QSize space = area.size().shrunkBy(margins);
    const int menuHeight =
        shownMenuBar && !shownMenuBar->isNativeMenuBar() ? shownMenuBar->sizeHint().height() : 0;
    const QSize whole = contentArea->size() + QSize(0, menuHeight);
    const bool fits = whole.width() <= space.width() && whole.height() <= space.height();
    if (fits) {
        if (!scroller)
            return;
        frame->removeWidget(scroller);
        scroller->takeWidget();
        contentArea->setParent(this);
        frame->addWidget(contentArea);
        contentArea->show();
        scroller->deleteLater();
        scroller = nullptr;
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame->setSizeConstraint(QLayout::SetFixedSize);
        frame->activate();
        return;
    }
    if (!scroller) {
        frame->removeWidget(contentArea);
        scroller = new QScrollArea(this);
        scroller->setObjectName(u"scroller"_s);
        scroller->setFrameShape(QFrame::NoFrame);
        // The Tab chain is the content's alone.
        scroller->setFocusPolicy(Qt::NoFocus);
        // The content keeps its own fixed size; the area shows what of it fits.
        scroller->setWidgetResizable(false);
        scroller->setBackgroundRole(QPalette::Window);
        scroller->setWidget(contentArea);
        frame->addWidget(scroller);
        frame->setSizeConstraint(QLayout::SetNoConstraint);
        scroller->show();
    }
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize size = whole;
    if (size.height() > space.height())
        size = {size.width() + bar, space.height()};
    if (size.width() > space.width())
        size = {space.width(), std::min(size.height() + bar, space.height())};
    setFixedSize(size);
    keepFootOnScreen();
}

void Window::bringIntoSight(QWidget* control)
{
    if (scroller && control && contentArea->isAncestorOf(control))
        scroller->ensureWidgetVisible(control, 0, 0);
}
