#pragma once

#include <functional>

class QWidget;

// Return and Enter do press in the window, wherever the focus is in it (a numeric field swallows
// them as keys); press runs under the catch-all.
void pressOnReturn(QWidget& window, std::function<void()> press);
