#include "controls/PictureResource.h"

#include <QHash>
#include <QString>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
QHash<int, std::shared_ptr<QPixmap>>& heldPictures()
{
    static QHash<int, std::shared_ptr<QPixmap>> pictures;
    return pictures;
}
int decodes = 0;
// The pictures are drawn at three times their size so that they stay sharp on dense screens.
constexpr qreal pictureScale = 3.0;
} // namespace

const QPixmap* PictureResource::get(int number)
{
    auto& pictures = heldPictures();
    if (const auto held = pictures.find(number); held != pictures.end())
        return held->get();
    ++decodes;
    auto picture = std::make_shared<QPixmap>(u":/pictures/%1.png"_s.arg(number));
    if (picture->isNull())
        return nullptr;
    picture->setDevicePixelRatio(pictureScale);
    pictures.insert(number, picture);
    return picture.get();
}

int PictureResource::decodeCount()
{
    return decodes;
}
