#pragma once

#include "core/NilObjectException.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QMenuBar;
class QScrollArea;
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
    // The size the window takes on its screen, without a frame: its content with the menu bar,
    // or, on a screen too small for that, the scroll area it then shows the content in.
    QSize fittedSize() const;
    // The menu bar above the content; the window takes it over.
    void setMenuBar(QMenuBar* bar);
    QMenuBar* menuBar() const { return shownMenuBar; }

    // Lays the controls out again so that label shows its whole text: it grows down to the height
    // its text needs at its width, and the controls below it on its page, the window with them,
    // move down as much; they go back to their places when its own box holds the text. Only the
    // label on show is given room, one at a time: a page shown calls this for its own label.
    void makeRoomFor(QWidget* label);

    void addControl(QStringView name, QWidget* control);
    // The control registered under name, or nullptr. A window that makes some of its controls
    // later makes the one asked for first, so that a lookup never fails for a control it has.
    QWidget* findControl(QStringView name) const;

protected:
    // Called with a name no control is registered under yet; it may create and register it.
    void setControlMaker(std::function<void(QStringView name)> maker);

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Puts back what makeRoomFor moved.
    void giveRoomBack();
    // A window grown past the foot of its screen is moved up, as far as its top allows.
    void keepFootOnScreen();
    // A window taller or wider than its screen's free area shows its content in a scroll area
    // as big as that area, so that nothing (a warning at the foot least of all) is out of reach;
    // one that fits is exactly its content again.
    void fitScreen();
    // Scrolls the content, where it scrolls, so that the control is in sight.
    void bringIntoSight(QWidget* control);

    // The label given room, its own height, how much more, and the controls moved down and
    // grown for it.
    struct Room {
        QPointer<QWidget> label;
        int labelHeight = 0;
        int extra = 0;
        QList<QPointer<QWidget>> moved;
        QList<QPointer<QWidget>> grown;
    };

    QWidget* contentArea;
    QVBoxLayout* frame;
    // Only while the screen is too small for the content.
    QScrollArea* scroller = nullptr;
    QMenuBar* shownMenuBar = nullptr;
    QHash<QString, QPointer<QWidget>> controls;
    std::function<void(QStringView name)> makeControl;
    Room room;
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
