/*
 * Filters the whole application's events and swallows the ShortcutOverride with which a line edit
 * would claim a key, when that key is the shortcut of an enabled item.
 */
#include "windows/MenuShortcutPriority.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

MenuShortcutPriority::MenuShortcutPriority(const QList<QAction*>& forItems, QObject* parent)
    : QObject(parent)
{
    // Kept as QPointer, so an item deleted later reads as null and the filter skips it.
    for (QAction* item : forItems)
        items.append(item);
    // Installed on the application, the filter sees events before the fields do, including fields
    // created later.
    QCoreApplication::instance()->installEventFilter(this);
}

bool MenuShortcutPriority::eventFilter(QObject* watched, QEvent* event)
{
    // ShortcutOverride is sent ahead of the key press; events for other kinds of widget pass
    // untouched.
    if (event->type() != QEvent::ShortcutOverride || !qobject_cast<QLineEdit*>(watched))
        return false;
    const QKeySequence pressed(static_cast<const QKeyEvent*>(event)->keyCombination());
    for (const QPointer<QAction>& item : items) {
        // Left unclaimed, the key goes on to the item's shortcut.
        if (item && item->isEnabled() && item->shortcut() == pressed)
            return true;
    }
    // A key that matches no enabled item stays with the field, so its own editing keys keep
    // working.
    return false;
}
