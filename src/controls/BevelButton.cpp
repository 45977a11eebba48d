/*
 * Paints a push button that stays down once chosen, drawing its face, edges, caption and focus
 * frame itself instead of leaving them to the style. Each paint reads the checked and pressed
 * state afresh, and that picks the colours and the caption's place. The face fills the whole box,
 * so it has to be drawn first.
 */
#include "controls/BevelButton.h"

#include <QPainter>

BevelButton::BevelButton(QWidget* parent)
    : QPushButton(parent)
{
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void BevelButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool sunken = isChecked() || isDown();
    const QRect box = rect();
    QLinearGradient face(box.topLeft(), box.bottomLeft());
    if (sunken) {
        face.setColorAt(0, QColor(0x9c, 0xa4, 0xb0));
        face.setColorAt(1, QColor(0xb8, 0xbf, 0xc8));
    } else {
        face.setColorAt(0, QColor(0xfb, 0xfb, 0xfb));
        face.setColorAt(1, QColor(0xdc, 0xdc, 0xdc));
    }
    painter.fillRect(box, face);

    // Light above and left, dark below and right; swapped when held down.
    const QColor light = sunken ? QColor(0x6e, 0x76, 0x82) : QColor(0xff, 0xff, 0xff);
    const QColor dark = sunken ? QColor(0xd8, 0xdc, 0xe2) : QColor(0x8c, 0x8c, 0x8c);
    painter.setPen(light);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(QColor(0x5a, 0x5a, 0x5a));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline covers one pixel more than its rectangle's size, hence the -1 to stay
    // inside the widget.
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    painter.setPen(isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
    painter.setFont(font());
    painter.drawText(box.translated(sunken ? 1 : 0, sunken ? 1 : 0), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // Leaves three pixels clear on every side: at a width of 100 the frame runs from 3 to 96.
        painter.drawRect(box.adjusted(3, 3, -4, -4));
    }
}
