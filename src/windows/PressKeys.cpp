/*
 * Checks an event's key against a list and leaves an event for any unlisted key untouched for the
 * caller.
 */
#include "windows/PressKeys.h"

#include "controls/Guard.h"

#include <algorithm>

bool pressByKey(QKeyEvent* event, std::initializer_list<Qt::Key> keys,
                const std::function<void()>& press)
{
    if (std::find(keys.begin(), keys.end(), event->key()) == keys.end())
        return false;
    runGuarded(press);
    event->accept();
    return true;
}
