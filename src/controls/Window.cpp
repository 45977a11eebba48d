#include "controls/Window.h"

#include <QLayout>

using namespace Qt::StringLiterals;

Window::Window(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , contentArea(new QWidget(this))
{
    contentArea->setObjectName(u"content"_s);
    setCentralWidget(contentArea);
    // The window is exactly its content plus the menu bar: no resizing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
