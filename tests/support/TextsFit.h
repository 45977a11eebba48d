#pragma once

#include "controls/StaticText.h"

#include <QFontDatabase>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace clcr::test {

using namespace Qt::StringLiterals;

// The Japanese families the program draws its texts in, of those installed here: the first of
// them a machine has serves, so a window is laid out for each (IPAPGothic's glyphs are narrower,
// Noto Sans CJK JP's wider and with a taller line).
inline QStringList japaneseFamiliesInstalled()
{
    QStringList installed;
    for (const QString& family : {u"IPAPGothic"_s, u"Noto Sans CJK JP"_s}) {
        if (QFontDatabase::families().contains(family))
            installed << family;
    }
    return installed;
}

// Whether a label's text falls outside its box in that family at the label's size: drawn as the
// label draws it (in its box, by its alignment) on a canvas larger than the box, the ink that
// lies outside the box; empty when it fits.
inline QString unfitText(const StaticText& label, const QString& family)
{
    QFont font = label.font();
    font.setFamilies({family});
    const QRect box = label.contentsRect();
    const int margin = box.height() + 8;
    QImage canvas(box.size().grownBy(QMargins(margin, margin, margin, margin)),
                  QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect placed(QPoint(margin, margin), box.size());
    // Not cut at the box, as the label's own drawing is.
    painter.drawText(placed, int(label.alignment()) | Qt::TextDontClip, label.text());
    painter.end();
    int outside = 0;
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (qGray(canvas.pixel(x, y)) >= 128)
                continue;
            ink |= QRect(x, y, 1, 1);
            outside += !placed.contains(x, y);
        }
    }
    if (outside == 0)
        return {};
    return u"%1 \"%2\" in %3 %4 px: %5 pixels of ink outside its box of %6 x %7 (ink %8 x %9 at "
           u"%10, %11)"_s
               .arg(label.objectName(), label.text(), family, QString::number(font.pixelSize()))
               .arg(outside)
               .arg(box.width())
               .arg(box.height())
               .arg(ink.width())
               .arg(ink.height())
               .arg(ink.left() - margin)
               .arg(ink.top() - margin);
}

// The labels in parent on show, but those that wrap (StaticText sets them smaller to fit), that
// fall outside their boxes in any of the Japanese families; what falls outside, a line each.
inline QStringList unfitTexts(const QWidget& parent)
{
    QStringList unfit;
    for (const StaticText* label : parent.findChildren<StaticText*>()) {
        if (label->wordWrap() || label->text().isEmpty() || !label->isVisibleTo(&parent))
            continue;
        for (const QString& family : japaneseFamiliesInstalled()) {
            if (QString what = unfitText(*label, family); !what.isEmpty())
                unfit << what;
        }
    }
    return unfit;
}

} // namespace clcr::test
