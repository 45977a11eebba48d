#pragma once

#include <functional>
#include <span>

class Window;
struct ControlRow;
struct FigureRow;

// Creates the rows' controls on the window's content, in the rows' order, each with its initial
// settings and registered under its name; only the rows chosen, when a choice is given, so that a
// window can make some of its controls later. A row on a page goes onto that page of the window's
// page panel, which has a page for every page of the rows; a row with a container goes onto that
// control. A row about a figure takes its words from the figure's row among figures, the figures
// of the window's forms; a figure they do not hold raises NilObjectException.
void addControls(Window& window, std::span<const ControlRow> rows,
                 std::span<const FigureRow> figures = {},
                 const std::function<bool(const ControlRow&)>& chosen = {});
