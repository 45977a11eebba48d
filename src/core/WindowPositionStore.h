#pragma once

#include <QPoint>

#include <optional>

// The main window's left and top, kept in the preference file between runs.

// The stored position, the two integers as they come; nullopt when there is no file to read or
// the file is shorter than a position, where the window takes its default place.
std::optional<QPoint> readWindowPosition();

// Replaces the stored position. A save that cannot be made beeps once and keeps the old file.
void saveWindowPosition(QPoint position);
