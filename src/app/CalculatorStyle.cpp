/*
 * Draws two pictures with QPainter and leaves everything else to Fusion as the base style. For the
 * two tool bar extension buttons, standardIcon returns a QIcon around an OverflowArrow, which the
 * icon calls back whenever it needs the arrow painted or as a pixmap. The group box frame is
 * painted at once in drawPrimitive. Both overrides pass other values on to QProxyStyle, and
 * neither keeps state between calls.
 */
#include "app/CalculatorStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace {

// Two chevrons pointing the way the hidden items lie: right, or down.
class OverflowArrow : public QIconEngine {
public:
    explicit OverflowArrow(bool down)
        : down(down)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // Keeps the middle half of the rectangle: a 16 by 16 icon at the origin gets a box from 4
        // to 12 both ways.
        const QRectF box = QRectF(rect).adjusted(rect.width() * 0.25, rect.height() * 0.25,
                                                 -rect.width() * 0.25, -rect.height() * 0.25);
        QPainterPath path;
        // Each chevron is half the box deep, so the second starts level with the first one's tip:
        // in that box, pointing down, they run from 4 to 8 and from 8 to 12.
        for (const qreal at : {0.0, 0.5}) {
            if (down) {
                path.moveTo(box.left(), box.top() + at * box.height());
                path.lineTo(box.center().x(), box.top() + (at + 0.5) * box.height());
                path.lineTo(box.right(), box.top() + at * box.height());
            } else {
                path.moveTo(box.left() + at * box.width(), box.top());
                path.lineTo(box.left() + (at + 0.5) * box.width(), box.center().y());
                path.lineTo(box.left() + at * box.width(), box.bottom());
            }
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The line grows with the icon, about 1.3 wide at 16, and stays at 1 for widths of 12 or
        // less.
        painter->setPen(
            QPen(mode == QIcon::Disabled ? QColor(0x9a, 0x9a, 0x9a) : QColor(0x30, 0x30, 0x30),
                 std::max(1.0, rect.width() / 12.0)));
        painter->drawPath(path);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap drawn(size);
        // A new pixmap's contents are undefined, so it is cleared before the arrow is painted over
        // it.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new OverflowArrow(down); }

private:
    bool down;
};

} // namespace

CalculatorStyle::CalculatorStyle()
    : QProxyStyle(QStyleFactory::create(u"Fusion"_s))
{
}

QIcon CalculatorStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                    const QWidget* widget) const
{
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
        // The icon takes ownership of the engine.
        return QIcon(new OverflowArrow(false));
    case SP_ToolBarVerticalExtensionButton:
        return QIcon(new OverflowArrow(true));
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void CalculatorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const
{
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Fusion's frame: a dark outline with a light line inside it, corners slightly rounded.
    const QRectF frame = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(0, 0, 0, 0x30), 1));
    // A pen 1 wide is centred on its path, so the half-unit inset keeps the outline inside the
    // rectangle: 100 wide from 0, the path runs from 0.5 to 99.5.
    painter->drawRoundedRect(frame, 2, 2);
    painter->setPen(QPen(QColor(255, 255, 255, 0x80), 1));
    // One unit further in, the light line lies against the dark one without covering its straight
    // sides.
    painter->drawRoundedRect(frame.adjusted(1, 1, -1, -1), 1.5, 1.5);
    painter->restore();
}
