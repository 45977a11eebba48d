#pragma once

#include <functional>
#include <span>

class Window;
struct ControlRow;

// Creates the rows' controls on the window's content, in the rows' order, each with its initial
// settings and registered under its name; only the rows chosen, when a choice is given, so that a
// window can make some of its controls later. A row on a page goes onto that page of the window's
// page panel, which has a page for every page of the rows; a row with a container goes onto that
// control.
void addControls(Window& window, std::span<const ControlRow> rows,
                 const std::function<bool(const ControlRow&)>& chosen = {});
