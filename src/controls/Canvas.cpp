#include "controls/Canvas.h"

#include "controls/PictureResource.h"

#include <QPainter>

Canvas::Canvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Canvas::setBackdrop(int pictureNumber)
{
    picture = pictureNumber;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (picture == 0)
        return;
    // Asked for at every paint, so that a window moved to a screen of another density shows the
    // picture made for it.
    const QPixmap* shown = PictureResource::get(picture, devicePixelRatioF());
    if (!shown)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRectF(QPointF(0, 0), shown->deviceIndependentSize()), *shown,
                       QRectF(shown->rect()));
}
