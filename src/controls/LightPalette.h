#pragma once

#include <QPalette>

// The palette of a window that draws its own colours on white: its text stays dark whatever the
// desktop's theme is.
QPalette lightPalette();
