#include "TestEnvironment.h"

#include "controls/PictureResource.h"

#include <QSize>

class TestPictures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsAtLogicalSize_data();
    void loadsAtLogicalSize();
    void decodesEachPictureOnce();
    void missingPictureIsTriedAgain();
};

void TestPictures::loadsAtLogicalSize_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("logicalSize");
    QTest::newRow("title banner") << 168 << QSize(338, 37);
    QTest::newRow("mini emblem") << 170 << QSize(64, 64);
}

void TestPictures::loadsAtLogicalSize()
{
    QFETCH(int, number);
    QFETCH(QSize, logicalSize);
    const QPixmap* picture = PictureResource::get(number);
    QVERIFY(picture);
    QCOMPARE(picture->deviceIndependentSize().toSize(), logicalSize);
    // Drawn with three device pixels per point, so that it stays sharp on dense screens.
    QCOMPARE(picture->size(), logicalSize * 3);
}

void TestPictures::decodesEachPictureOnce()
{
    const QPixmap* title = PictureResource::get(168);
    const QPixmap* emblem = PictureResource::get(170);
    QVERIFY(title);
    QVERIFY(emblem);
    const int decodes = PictureResource::decodeCount();
    // Asked for in turn, as the main, mini and About windows do.
    for (int ask = 0; ask < 5; ++ask) {
        QCOMPARE(PictureResource::get(170), emblem);
        QCOMPARE(PictureResource::get(168), title);
    }
    QCOMPARE(PictureResource::decodeCount(), decodes);
}

void TestPictures::missingPictureIsTriedAgain()
{
    constexpr int missing = 169;
    for (int ask = 0; ask < 3; ++ask) {
        const int decodes = PictureResource::decodeCount();
        QCOMPARE(PictureResource::get(missing), nullptr);
        QCOMPARE(PictureResource::decodeCount(), decodes + 1);
    }
}

CLCR_TEST_MAIN(TestPictures)
#include "tst_pictures.moc"
