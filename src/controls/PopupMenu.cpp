#include "controls/PopupMenu.h"

#include <QAbstractItemView>
#include <QKeyEvent>

PopupMenu::PopupMenu(QWidget* parent)
    : QComboBox(parent)
{
    // Installed after the list's own filter, so it sees the key first.
    view()->installEventFilter(this);
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view() && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
    }
    return QComboBox::eventFilter(watched, event);
}
