#pragma once

#include <QPoint>

class QWidget;
struct ControlSpec;

// Creates one control of the table inside parent and gives it its initial settings. The row's
// rectangle is in window coordinates; origin is where parent's top left lies in them.
QWidget* createControl(const ControlSpec& row, QWidget* parent, QPoint origin);
