#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;

// Some desktops give a text field key bindings of its own beyond editing (under X11, Ctrl+E moves
// to the end of the line), and a field that claims a key keeps it from the menus. For the items
// given, the item's shortcut wins in every field of every window.
class MenuShortcutPriority : public QObject {
    Q_OBJECT
public:
    MenuShortcutPriority(const QList<QAction*>& items, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> items;
};
