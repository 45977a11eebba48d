#pragma once

#include <QList>
#include <span>

class QWidget;
class Window;
struct ControlRow;

// The order in which a user reads a window: top to bottom, then left to right, where a line is
// the controls whose heights overlap.

// The rows in reading order, by their rectangles in the window.
QList<const ControlRow*> inReadingOrder(std::span<const ControlRow> rows);

// The window's controls of the rows that the Tab key stops at (fields that take typing, buttons,
// lists), in reading order; read-only fields are no stop.
QList<QWidget*> tabStops(const Window& window, std::span<const ControlRow> rows);

// Tab goes from each control to the next in the list, and Shift+Tab back.
void chainTabOrder(const QList<QWidget*>& controls);
