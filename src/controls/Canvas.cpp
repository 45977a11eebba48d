#include "controls/Canvas.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Canvas::setBackdrop(const QPixmap* backdropPicture)
{
    picture = backdropPicture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (!picture || picture->isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), picture->deviceIndependentSize()), *picture,
                       QRectF(picture->rect()));
}
