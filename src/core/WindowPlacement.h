#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the windows stand when they open.

// The place of a window with no stored position.
inline constexpr QPoint firstRunPosition{100, 100};

// The top left of a window's content, size big and framed by frame (nothing before the window
// manager has framed it), moved the least distance that brings the window with its frame wholly
// onto the screen area that holds most of it. Where the area is narrower or lower than the
// window, the window's left or top edge lies on the area's, so that its title and menus are
// reachable. A window on no screen at all (a monitor since removed, a damaged file) is first put
// at firstRunPosition. With no screen area the position is kept.
QPoint placeOnScreens(QPoint position, QSize size, QMargins frame, const QList<QRect>& screens);

// The top left of the frame of a calculation window, size big with its frame, as it opens on the
// screen area while the frames shown stand there: in the middle of the area where it covers none
// of them; otherwise beside the one it would cover, to its right or else to its left, where the
// area has room for it there and it covers none; otherwise offset from that one down and to the
// right, so that the other's title bar and edge stay in sight. Brought onto the area as
// placeOnScreens brings a window.
QPoint placeBesideShown(QSize size, QRect area, const QList<QRect>& shown);
