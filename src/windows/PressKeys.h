#pragma once

#include <QKeyEvent>

#include <functional>
#include <initializer_list>

// The small windows answer the keyboard as they answer a press of the mouse, for those who do not
// use one. When the event's key is one of keys, runs press under the catch-all, accepts the event
// and returns true; false for any other key.
bool pressByKey(QKeyEvent* event, std::initializer_list<Qt::Key> keys,
                const std::function<void()>& press);
