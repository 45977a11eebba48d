/*
 * Paints three simple decorations from stored state: the setters record colours, sizes or end
 * points and call update(), and Qt later calls paintEvent, which draws from those fields.
 */
#include "controls/Shapes.h"

#include <QPainter>

RoundRectangle::RoundRectangle(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundRectangle::setFillColor(const QColor& color)
{
    fill = color;
    update();
}

void RoundRectangle::setBorderColor(const QColor& color)
{
    border = color;
    update();
}

void RoundRectangle::setCornerSize(int width, int height)
{
    corner = QSize(width, height);
    update();
}

void RoundRectangle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    // The half-pixel inset centres the 1-pixel border on pixel middles, so it stays sharp and
    // inside the widget. The corner size is a full diameter, hence halved: 16 gives a radius of 8.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), corner.width() / 2.0,
                            corner.height() / 2.0);
}

Line::Line(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEnds(QPoint from, QPoint to, int width)
{
    penWidth = width;
    // From (10,20) to (50,20) at width 3 the box is 43 by 3: QRect counts both end points, and the
    // pen needs 2 more pixels each way.
    const QRect box = QRect(from, to).normalized().adjusted(0, 0, width - 1, width - 1);
    setGeometry(box);
    line = QLine(from - box.topLeft(), to - box.topLeft());
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(
        QPen(palette().color(QPalette::WindowText), penWidth, Qt::SolidLine, Qt::SquareCap));
    // Half the pen width centres the stroke in that box; the square caps then reach its edges.
    painter.drawLine(QLineF(line).translated(penWidth / 2.0, penWidth / 2.0));
}

Separator::Separator(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Separator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A height of 10 puts the grey row at 4 and the white one at 5.
    const int middle = (height() - 1) / 2;
    painter.fillRect(0, middle, width(), 1, QColor(0x9a, 0x9a, 0x9a));
    painter.fillRect(0, middle + 1, width(), 1, QColor(0xff, 0xff, 0xff));
}
