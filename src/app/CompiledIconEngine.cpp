#include "app/CompiledIconEngine.h"

#include "controls/PictureResource.h"

#include <QApplication>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 headerSize = 8;

// The side of a square raw picture, from its size alone, so that listing the sizes expands none.
int sideOf(const QString& path)
{
    const qint64 pixels = (QResource(path).uncompressedSize() - headerSize) / 4;
    const auto side = qint64(std::llround(std::sqrt(double(std::max<qint64>(pixels, 0)))));
    return side > 0 && side * side == pixels ? int(side) : 0;
}

} // namespace

CompiledIconEngine::CompiledIconEngine(const QStringList& paths)
{
    for (const QString& path : paths) {
        if (const int side = sideOf(path))
            pictures.append({path, side});
    }
    // The window icon's property is built in this order: largest first, its buffer grows to its
    // full size once, while the largest picture is the one made.
    std::sort(pictures.begin(), pictures.end(),
              [](const Picture& a, const Picture& b) { return a.side > b.side; });
}

const CompiledIconEngine::Picture* CompiledIconEngine::bestFor(const QSize& size) const
{
    const qint64 wanted = qint64(size.width()) * size.height();
    const Picture* best = pictures.isEmpty() ? nullptr : &pictures.first();
    for (const Picture& picture : pictures) {
        if (qint64(picture.side) * picture.side >= wanted)
            best = &picture;
    }
    return best;
}

QSize CompiledIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    const Picture* best = bestFor(size);
    if (!best)
        return {};
    // A larger picture is scaled down to fit, a smaller one is never scaled up.
    const QSize side(best->side, best->side);
    return side.width() <= size.width() && side.height() <= size.height()
               ? side
               : side.scaled(size, Qt::KeepAspectRatio);
}

QPixmap CompiledIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    const Picture* best = bestFor(size);
    if (!best)
        return {};
    QPixmap picture = PictureResource::fromRaw(best->path);
    const QSize shown = actualSize(size, mode, state);
    if (!picture.isNull() && picture.size() != shown)
        picture = picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode == QIcon::Normal || picture.isNull())
        return picture;
    QStyleOption option;
    option.palette = QApplication::palette();
    return QApplication::style()->generatedIconPixmap(mode, picture, &option);
}

void CompiledIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state)
{
    const qreal density = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    painter->drawPixmap(rect, pixmap(rect.size() * density, mode, state));
}

QList<QSize> CompiledIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const Picture& picture : pictures)
        sizes.append(QSize(picture.side, picture.side));
    return sizes;
}

QIconEngine* CompiledIconEngine::clone() const
{
    return new CompiledIconEngine(*this);
}

QString CompiledIconEngine::key() const
{
    return u"CompiledIconEngine"_s;
}

bool CompiledIconEngine::isNull()
{
    return pictures.isEmpty();
}
