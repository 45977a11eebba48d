#pragma once

#include <QPixmap>

// The application's pictures by resource number, each at one, two or three device pixels per
// point, made on first use and kept for the rest of the run. A picture that is missing is not
// kept, so the next use tries again.
class PictureResource {
public:
    // The picture at the density of a screen of that many device pixels per point (the next one
    // up that the resources hold, at most three); nullptr when the resources have no picture of
    // that number.
    static const QPixmap* get(int number, qreal devicePixelRatio = 1.0);

    // A picture compiled in, uncompressed, as raw pixels (its width and height, 32 bits each,
    // little-endian, then premultiplied ARGB words in the machine's byte order), which needs no
    // image decoder and so none of Qt's image plugins; the picture shares the compiled-in pixels.
    // Null when there is none at path.
    static QPixmap fromRaw(const QString& path);
};
