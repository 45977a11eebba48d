/*
 * Looks pictures up by number and whole-number scale, and on a miss wraps the resource's raw
 * pixels in a pixmap that stays in a static hash. Null results pass through uncached.
 */
#include "controls/PictureResource.h"

#include <QHash>
#include <QImage>
#include <QResource>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int densestScale = 3;
constexpr qsizetype headerSize = 8;

// Held by shared_ptr, so a pointer already returned stays valid when the hash grows and moves its
// entries.
QHash<QPair<int, int>, std::shared_ptr<QPixmap>>& heldPictures()
{
    static QHash<QPair<int, int>, std::shared_ptr<QPixmap>> pictures;
    return pictures;
}

} // namespace

const QPixmap* PictureResource::get(int number, qreal devicePixelRatio)
{
    // 1.25 gives 2 and 4.0 is held to 3; the small subtraction keeps a ratio of 2.0000001 from
    // rounding up to 3.
    const int scale = std::clamp(int(std::ceil(devicePixelRatio - 1e-6)), 1, densestScale);
    auto& pictures = heldPictures();
    const QPair<int, int> key{number, scale};
    if (const auto held = pictures.find(key); held != pictures.end())
        return held->get();
    auto picture =
        std::make_shared<QPixmap>(fromRaw(u":/pictures/%1@%2x.rgba"_s.arg(number).arg(scale)));
    if (picture->isNull())
        return nullptr;
    picture->setDevicePixelRatio(scale);
    pictures.insert(key, picture);
    return picture.get();
}

QPixmap PictureResource::fromRaw(const QString& path)
{
    const QResource resource(path);
    // The picture shares the expanded pixels (or, for a resource stored uncompressed, the pixels
    // where they lie in the program's file) and copies none.
    auto* bytes = new QByteArray(resource.uncompressedData());
    const auto release = [](void* held) { delete static_cast<QByteArray*>(held); };
    if (bytes->size() < headerSize) {
        release(bytes);
        return {};
    }
    const quint32 width = qFromLittleEndian<quint32>(bytes->constData());
    const quint32 height = qFromLittleEndian<quint32>(bytes->constData() + 4);
    // A 2 by 3 picture needs exactly 24 bytes after the header. The 64-bit product keeps 65536 by
    // 65536 from wrapping to 0.
    if (quint64(bytes->size() - headerSize) != quint64(width) * height * 4) {
        release(bytes);
        return {};
    }
    // From here the image owns bytes and calls release when its last copy goes.
    const QImage image(reinterpret_cast<const uchar*>(bytes->constData() + headerSize), int(width),
                       int(height), int(width * 4), QImage::Format_ARGB32_Premultiplied, release,
                       bytes);
    return QPixmap::fromImage(image, Qt::NoFormatConversion);
}
