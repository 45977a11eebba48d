#pragma once

#include "core/NilObjectException.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QMenuBar;
class QVBoxLayout;

// A window whose controls are registered under their names and found again by them. Controls sit
// on a content area of a fixed size, below the menu bar where the platform puts one in the window.
// A plain widget rather than a QMainWindow: no window has tool bars, docks or a status bar, and
// the main window's code would be read in at start-up for none of them.
class Window : public QWidget {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // The area that the controls' rectangles are measured in.
    QWidget* content() const { return contentArea; }
    void setContentSize(int width, int height);
    // The menu bar above the content; the window takes it over.
    void setMenuBar(QMenuBar* bar);
    QMenuBar* menuBar() const { return shownMenuBar; }

    void addControl(QStringView name, QWidget* control);
    // The control registered under name, or nullptr. A window that makes some of its controls
    // later makes the one asked for first, so that a lookup never fails for a control it has.
    QWidget* findControl(QStringView name) const;

protected:
    // Called with a name no control is registered under yet; it may create and register it.
    void setControlMaker(std::function<void(QStringView name)> maker);

private:
    QWidget* contentArea;
    QVBoxLayout* frame;
    QMenuBar* shownMenuBar = nullptr;
    QHash<QString, QPointer<QWidget>> controls;
    std::function<void(QStringView name)> makeControl;
};

// The window's control of that name, of the kind asked for; a missing name or a control of
// another kind raises NilObjectException.
template <class Control> Control* RuntimeControlReference(const Window& window, QStringView name)
{
    auto* control = qobject_cast<Control*>(window.findControl(name));
    if (!control)
        throw NilObjectException("no control named \"" + name.toString().toStdString() +
                                 "\" of kind " + Control::staticMetaObject.className() +
                                 " in window \"" + window.objectName().toStdString() + "\"");
    return control;
}
