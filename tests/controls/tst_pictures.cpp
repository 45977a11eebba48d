#include "WidgetTest.h"

#include "controls/Canvas.h"
#include "controls/PictureResource.h"

#include <QSize>
#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsAtLogicalSize_data();
    void loadsAtLogicalSize();
    void decodesEachPictureOnce();
    void missingPictureIsTriedAgain();
    void canvasDrawsThePictureOfItsScreensDensity();
};

void TestPictures::loadsAtLogicalSize_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<qreal>("density");
    QTest::addColumn<QSize>("logicalSize");
    QTest::addColumn<int>("scale");
    for (const auto& [name, number, size] :
         {std::tuple{"title banner", 168, QSize(338, 37)}, {"mini emblem", 170, QSize(64, 64)}}) {
        // A screen between two densities gets the denser picture, so that it is never blurred.
        for (const auto& [density, scale] :
             {std::pair{1.0, 1}, {1.25, 2}, {2.0, 2}, {2.5, 3}, {3.0, 3}, {4.0, 3}}) {
            QTest::newRow(
                qPrintable(QString::fromLatin1(name) + u" at "_s + QString::number(density)))
                << number << density << size << scale;
        }
    }
}

void TestPictures::loadsAtLogicalSize()
{
    QFETCH(int, number);
    QFETCH(qreal, density);
    QFETCH(QSize, logicalSize);
    QFETCH(int, scale);
    const QPixmap* picture = PictureResource::get(number, density);
    QVERIFY(picture);
    QCOMPARE(picture->deviceIndependentSize().toSize(), logicalSize);
    QCOMPARE(picture->size(), logicalSize * scale);
    QCOMPARE(picture->devicePixelRatio(), qreal(scale));
    // Not an empty picture: the banner and the emblem have opaque pixels.
    QVERIFY(picture->toImage().pixelColor(picture->width() / 2, picture->height() / 2).alpha() > 0);
}

void TestPictures::decodesEachPictureOnce()
{
    const QPixmap* title = PictureResource::get(168);
    const QPixmap* emblem = PictureResource::get(170);
    QVERIFY(title);
    QVERIFY(emblem);
    // Asked for in turn, as the main, mini and About windows do: the very pictures made first.
    for (int ask = 0; ask < 5; ++ask) {
        QCOMPARE(PictureResource::get(170), emblem);
        QCOMPARE(PictureResource::get(168), title);
    }
}

void TestPictures::missingPictureIsTriedAgain()
{
    constexpr int missing = 169;
    // Nothing is kept of it: each time there is none, and the pictures there are stay.
    const QPixmap* title = PictureResource::get(168);
    for (int ask = 0; ask < 3; ++ask) {
        QCOMPARE(PictureResource::get(missing), nullptr);
        QCOMPARE(PictureResource::get(168), title);
    }
}

void TestPictures::canvasDrawsThePictureOfItsScreensDensity()
{
    Canvas canvas;
    canvas.setBackdrop(168);
    canvas.resize(338, 37);
    canvas.show();
    QVERIFY(QTest::qWaitForWindowExposed(&canvas));
    const qreal density = canvas.devicePixelRatioF();
    const QImage drawn = canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QPixmap* picture = PictureResource::get(168, density);
    QVERIFY(picture);
    // Pixel for pixel the picture made for this density: nothing scaled, so nothing blurred.
    QCOMPARE(drawn.size(), picture->size());
    QCOMPARE(drawn, picture->toImage().convertToFormat(QImage::Format_ARGB32));
}

CLCR_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
