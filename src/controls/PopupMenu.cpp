#include "controls/PopupMenu.h"

#include <QAbstractItemView>
#include <QKeyEvent>

PopupMenu::PopupMenu(QWidget* parent)
    : QComboBox(parent)
{
}

void PopupMenu::showPopup()
{
    // The list is made when first asked for, with its own filter; this one, installed after it,
    // sees the key first. Not before: a window's first paint need not make the list.
    if (!listWatched) {
        view()->installEventFilter(this);
        listWatched = true;
    }
    QComboBox::showPopup();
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
