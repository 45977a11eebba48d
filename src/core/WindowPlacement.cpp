#include "core/WindowPlacement.h"

#include <algorithm>

namespace {

// Between a window and the one it opens beside.
constexpr int besideGap = 8;
// From a window to the one it cannot open beside: more than a title bar is high.
constexpr QPoint cascadeStep{40, 40};

// A rectangle in 64 bits: a damaged file may hold any 32-bit position, and position plus size
// must not overflow.
struct Area {
    qint64 left;
    qint64 top;
    qint64 width;
    qint64 height;
};

Area areaOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

qint64 overlap(qint64 start, qint64 length, qint64 otherStart, qint64 otherLength)
{
    return std::max<qint64>(0, std::min(start + length, otherStart + otherLength) -
                                   std::max(start, otherStart));
}

qint64 sharedArea(const Area& a, const Area& b)
{
    return overlap(a.left, a.width, b.left, b.width) * overlap(a.top, a.height, b.top, b.height);
}

// The start of a span of length within the screen's span, moved as little as it can be; the
// screen's start where the span is longer than the screen.
qint64 fitSpan(qint64 start, qint64 length, qint64 screenStart, qint64 screenLength)
{
    if (length >= screenLength)
        return screenStart;
    return std::clamp(start, screenStart, screenStart + screenLength - length);
}

// The screen that holds most of the window; nullptr when none holds any of it.
const QRect* screenHoldingMost(const Area& window, const QList<QRect>& screens)
{
    const QRect* best = nullptr;
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const qint64 shared = sharedArea(window, areaOf(screen));
        if (shared > bestArea) {
            best = &screen;
            bestArea = shared;
        }
    }
    return best;
}

} // namespace

QPoint placeOnScreens(QPoint position, QSize size, QMargins frame, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return position;
    const auto outerArea = [&](QPoint at) {
        return Area{qint64(at.x()) - frame.left(), qint64(at.y()) - frame.top(),
                    qint64(frame.left()) + size.width() + frame.right(),
                    qint64(frame.top()) + size.height() + frame.bottom()};
    };
    Area window = outerArea(position);
    const QRect* screen = screenHoldingMost(window, screens);
    if (!screen) {
        window = outerArea(firstRunPosition);
        screen = screenHoldingMost(window, screens);
        if (!screen)
            screen = &screens.first();
    }
    const qint64 left = fitSpan(window.left, window.width, screen->x(), screen->width());
    const qint64 top = fitSpan(window.top, window.height, screen->y(), screen->height());
    return {int(left + frame.left()), int(top + frame.top())};
}

QPoint placeBesideShown(QSize size, QRect area, const QList<QRect>& shown)
{
    const QList<QRect> screens{area};
    const auto onArea = [&](QPoint at) { return placeOnScreens(at, size, {}, screens); };
    const auto covered = [&](QPoint at) {
        const QRect window(at, size);
        return std::find_if(shown.cbegin(), shown.cend(),
                            [&window](const QRect& other) { return other.intersects(window); });
    };
    const QPoint middle = onArea(area.center() - QPoint(size.width(), size.height()) / 2);
    const auto other = covered(middle);
    if (other == shown.cend())
        return middle;
    for (const int left :
         {other->right() + 1 + besideGap, other->left() - besideGap - size.width()}) {
        const QPoint beside = onArea({left, other->top()});
        if (beside.x() == left && covered(beside) == shown.cend())
            return beside;
    }
    return onArea(other->topLeft() + cascadeStep);
}
