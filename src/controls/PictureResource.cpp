#include "controls/PictureResource.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int densestScale = 3;
constexpr qsizetype headerSize = 8;

QHash<QPair<int, int>, std::shared_ptr<QPixmap>>& heldPictures()
{
    static QHash<QPair<int, int>, std::shared_ptr<QPixmap>> pictures;
    return pictures;
}
int decodes = 0;

} // namespace

const QPixmap* PictureResource::get(int number, qreal devicePixelRatio)
{
    const int scale = std::clamp(int(std::ceil(devicePixelRatio - 1e-6)), 1, densestScale);
    auto& pictures = heldPictures();
    const QPair<int, int> key{number, scale};
    if (const auto held = pictures.find(key); held != pictures.end())
        return held->get();
    ++decodes;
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < headerSize)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes.constData());
    const quint32 height = qFromLittleEndian<quint32>(bytes.constData() + 4);
    if (quint64(bytes.size() - headerSize) != quint64(width) * height * 4)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(bytes.constData() + headerSize), int(width),
                       int(height), int(width * 4), QImage::Format_RGBA8888_Premultiplied);
    // fromImage copies the pixels out of bytes.
    return QPixmap::fromImage(image);
}

int PictureResource::decodeCount()
{
    return decodes;
}
