#pragma once

#include <QPoint>
#include <span>

class QPixmap;
class QWidget;
class Window;
struct ControlSpec;

// Creates one control of the table inside parent and gives it its initial settings. The row's
// rectangle is in window coordinates; origin is where parent's top left lies in them.
QWidget* createControl(const ControlSpec& row, QWidget* parent, QPoint origin);

// Creates the rows' controls on the window's content, each registered under its name; a canvas
// among them shows backdrop.
void addControls(Window& window, std::span<const ControlSpec> rows, const QPixmap* backdrop);
