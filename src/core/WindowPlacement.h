#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window stands when it opens.

// The place of a window with no stored position.
inline constexpr QPoint firstRunPosition{100, 100};

// The top left of a window's content, size big and framed by frame (nothing before the window
// manager has framed it), moved the least distance that brings the window with its frame wholly
// onto the screen area that holds most of it. Where the area is narrower or lower than the
// window, the window's left or top edge lies on the area's, so that its title and menus are
// reachable. A window on no screen at all (a monitor since removed, a damaged file) is first put
// at firstRunPosition. With no screen area the position is kept.
QPoint placeOnScreens(QPoint position, QSize size, QMargins frame, const QList<QRect>& screens);
