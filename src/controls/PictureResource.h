#pragma once

#include <QPixmap>

// The application's pictures by resource number, each decoded on first use and kept for the rest
// of the run. A picture that is missing is not kept, so the next use tries again.
class PictureResource {
public:
    // nullptr when the resources have no picture of that number.
    static const QPixmap* get(int number);
    // How many times pictures were decoded; the same picture is decoded once.
    static int decodeCount();
};
