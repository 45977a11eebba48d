// clcr-rawpicture PNG OUT N/D: writes the picture, scaled by N/D (of its pixel size), as raw
// pixels after an 8-byte header of its width and height (32 bits each, little-endian). The program
// reads pictures in that form, so that showing one needs no image decoder and so none of Qt's
// image plugins, which Qt would load all to find a PNG's reader. The pixels are premultiplied
// ARGB words in the byte order of this machine, the one the program is built for: the form Qt
// draws from, so that a picture is drawn from its pixels as they come out of the resources.

#include <QImage>
#include <QSaveFile>
#include <QtEndian>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: clcr-rawpicture PNG OUT N/D\n");
        return 2;
    }
    QImage picture(QString::fromLocal8Bit(argv[1]));
    const QList<QByteArray> fraction = QByteArray(argv[3]).split('/');
    const double scale =
        fraction.size() == 2 ? fraction[0].toDouble() / fraction[1].toDouble() : 0.0;
    if (picture.isNull() || !(scale > 0.0)) {
        std::fprintf(stderr, "clcr-rawpicture: cannot read %s\n", argv[1]);
        return 1;
    }
    if (scale != 1.0)
        picture = picture.scaled(qRound(picture.width() * scale), qRound(picture.height() * scale),
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QByteArray bytes(8, '\0');
    qToLittleEndian(quint32(picture.width()), bytes.data());
    qToLittleEndian(quint32(picture.height()), bytes.data() + 4);
    for (int y = 0; y < picture.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(picture.constScanLine(y)),
                     qsizetype(picture.width()) * 4);
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        std::fprintf(stderr, "clcr-rawpicture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
