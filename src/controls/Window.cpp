#include "controls/Window.h"

#include <QAccessibleWidget>
#include <QMenuBar>
#include <QVBoxLayout>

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
}

void Window::setMenuBar(QMenuBar* bar)
{
    shownMenuBar = bar;
    frame->setMenuBar(bar);
}

void Window::setContentSize(int width, int height)
{
    contentArea->setFixedSize(width, height);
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
