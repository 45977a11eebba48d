/*
 * Binds both Enter keys, main and keypad, to one callback through window-owned shortcuts, each
 * press going through runGuarded.
 */
#include "controls/ReturnKeys.h"

#include "controls/Guard.h"

#include <QShortcut>
#include <QWidget>

void pressOnReturn(QWidget& window, std::function<void()> press)
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(QKeySequence(key), &window);
        QObject::connect(shortcut, &QShortcut::activated, &window, [press] { runGuarded(press); });
    }
}
