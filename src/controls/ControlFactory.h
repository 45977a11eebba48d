#pragma once

#include <span>

class Window;
struct ControlSpec;

// Creates the rows' controls on the window's content, in the rows' order, each with its initial
// settings and registered under its name. A row on a page goes onto that page of the page panel
// created before it; a row with a container goes onto that control.
void addControls(Window& window, std::span<const ControlSpec> rows);
