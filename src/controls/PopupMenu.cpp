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
    // sees the key first.
    if (!listWatched) {
        view()->installEventFilter(this);
        listWatched = true;
    }
    QComboBox::showPopup();
}

void PopupMenu::changeEvent(QEvent* event)
{
    // Qt makes the list to hand it a new font. A menu given its font as it is made has measured
    // nothing in the old one, and the list, a window that takes its font from the menu, gets the
    // font when it is made.
    if (event->type() == QEvent::FontChange && !testAttribute(Qt::WA_WState_Polished) &&
        !findChild<QAbstractItemView*>()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (listWatched && watched == view() && event->type() == QEvent::ShortcutOverride) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            event->accept();
    }
    return QComboBox::eventFilter(watched, event);
}
