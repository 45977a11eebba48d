#include "TestEnvironment.h"

#include "core/WindowPlacement.h"

#include <QList>
#include <QMargins>
#include <QRect>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QList<QRect>)

namespace {

// The main window's own area and the frame a window manager such as openbox draws around it.
constexpr QSize window{339, 393};
constexpr QMargins openboxFrame{1, 20, 1, 1};

const QList<QRect> small{QRect(0, 0, 320, 240)};
const QList<QRect> large{QRect(0, 0, 1280, 1024)};
// A second monitor to the right of the first, its top 100 pixels lower.
const QList<QRect> twoMonitors{QRect(0, 0, 1280, 1024), QRect(1280, 100, 1920, 1080)};

// The eGFR windows with openbox's frame around them.
constexpr QSize adultEgfr{382, 725};
constexpr QSize paediatricEgfr{374, 529};
// The adult window where it first opens on the large screen.
constexpr QRect adultInTheMiddle{QPoint(448, 148), adultEgfr};

constexpr int int32Min = std::numeric_limits<int>::min();
constexpr int int32Max = std::numeric_limits<int>::max();

} // namespace

// Where the main window stands when it opens, for screens and stored positions of every kind, and
// where a calculation window opens beside the others.
class TestPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement_data();
    void placement();
    void besideTheShown_data();
    void besideTheShown();
};

void TestPlacement::placement_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QPoint>("placed");

    const auto row = [](const char* name, const QList<QRect>& screens, QMargins frame,
                        QPoint stored, QPoint placed) {
        QTest::newRow(name) << screens << frame << stored << placed;
    };
    // Wholly on the screen: used as it is.
    row("large: inside", large, {}, {120, 45}, {120, 45});
    row("large: inside, framed", large, openboxFrame, {120, 45}, {120, 45});
    row("large: touching every edge", large, {}, {1280 - 339, 1024 - 393}, {941, 631});
    row("large: the frame touching the corner", large, openboxFrame, {1, 20}, {1, 20});
    // Across an edge: moved the least distance, along that edge only.
    row("large: across the right edge", large, {}, {1000, 45}, {941, 45});
    row("large: across the bottom edge", large, {}, {120, 900}, {120, 631});
    row("large: across the left edge", large, {}, {-50, 30}, {0, 30});
    row("large: across the top edge", large, {}, {120, -200}, {120, 0});
    row("large: across a corner", large, {}, {1100, 1000}, {941, 631});
    row("large: the title bar above the screen", large, openboxFrame, {120, 5}, {120, 20});
    row("large: the frame across the right edge", large, openboxFrame, {940, 45}, {940, 45});
    row("large: one pixel of the frame across", large, openboxFrame, {941, 45}, {940, 45});
    row("large: one pixel left on screen", large, {}, {1279, 1023}, {941, 631});
    // Nothing on any screen: the first-run place.
    row("large: far away", large, {}, {5000, 5000}, {100, 100});
    row("large: far off the left", large, {}, {-5000, 45}, {100, 100});
    row("large: the 32-bit limits", large, openboxFrame, {int32Max, int32Min}, {100, 100});
    row("large: the lowest values", large, openboxFrame, {int32Min, int32Min}, {100, 100});
    // A screen smaller than the window: its top left kept at the screen's.
    row("small: inside", small, {}, {10, 10}, {0, 0});
    row("small: the first-run place", small, {}, {100, 100}, {0, 0});
    row("small: framed", small, openboxFrame, {100, 100}, {1, 20});
    row("small: across the left edge", small, {}, {-50, -50}, {0, 0});
    row("small: far away", small, openboxFrame, {3000, 3000}, {1, 20});
    row("narrow and tall: fits in height only", {QRect(0, 0, 320, 1024)}, {}, {50, 800}, {0, 631});
    // Two monitors: the one that holds most of the window takes it.
    row("two: inside the second", twoMonitors, {}, {1500, 300}, {1500, 300});
    row("two: mostly on the first", twoMonitors, {}, {1100, 45}, {941, 45});
    row("two: mostly on the second", twoMonitors, {}, {1200, 45}, {1280, 100});
    row("two: below the first, beside the second", twoMonitors, {}, {900, 1100}, {100, 100});
    row("two: off the second's foot", twoMonitors, {}, {2000, 1100}, {2000, 787});
    // No usable place: the screen that comes first.
    row("first-run place on no screen", {QRect(2000, 0, 1280, 1024)}, {}, {-9000, 0}, {2000, 100});
    row("no screen at all", {}, {}, {-9000, 0}, {-9000, 0});
    // Screens that do not start at the origin.
    row("screen at a negative origin", {QRect(-1280, -200, 1280, 1024)}, {}, {-100, -300},
        {-339, -200});
}

void TestPlacement::placement()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QMargins, frame);
    QFETCH(QPoint, stored);
    QFETCH(QPoint, placed);

    const QPoint result = placeOnScreens(stored, window, frame, screens);
    QCOMPARE(result, placed);

    // Where the window fits a screen, it lies wholly on one; where it does not, its top left
    // does.
    if (screens.isEmpty())
        return;
    const QRect framed = QRect(result, window).marginsAdded(frame);
    bool whollyOnOne = false;
    bool cornerOnOne = false;
    for (const QRect& screen : screens) {
        whollyOnOne = whollyOnOne || screen.contains(framed);
        cornerOnOne = cornerOnOne || screen.contains(framed.topLeft());
    }
    const bool fits = std::any_of(screens.begin(), screens.end(), [&](const QRect& screen) {
        return screen.width() >= framed.width() && screen.height() >= framed.height();
    });
    QCOMPARE(whollyOnOne, fits);
    QVERIFY(cornerOnOne);
}

void TestPlacement::besideTheShown_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<QRect>>("shown");
    QTest::addColumn<QPoint>("placed");

    const QRect largeArea = large.first();
    const auto row = [](const char* name, QRect area, QSize size, const QList<QRect>& shown,
                        QPoint placed) { QTest::newRow(name) << area << size << shown << placed; };
    row("nothing shown: the middle", largeArea, adultEgfr, {}, adultInTheMiddle.topLeft());
    row("one shown elsewhere: the middle", largeArea, paediatricEgfr, {QRect(0, 0, 300, 300)},
        {452, 246});
    row("over the one shown: to its right", largeArea, paediatricEgfr, {adultInTheMiddle},
        {838, 148});
    row("no room to its right: to its left", largeArea, paediatricEgfr,
        {QRect(QPoint(700, 149), adultEgfr)}, {318, 149});
    row("to its right, the top brought onto the screen", largeArea, paediatricEgfr,
        {QRect(QPoint(100, 600), adultEgfr)}, {490, 495});
    row("its right taken by another: to its left", largeArea, paediatricEgfr,
        {adultInTheMiddle, QRect(QPoint(838, 148), paediatricEgfr)}, {66, 148});
    row("no room on either side: offset", QRect(0, 0, 800, 600), paediatricEgfr,
        {QRect(QPoint(208, 0), adultEgfr)}, {248, 40});
    row("on a screen lower than both: offset along it", QRect(0, 0, 640, 480), paediatricEgfr,
        {QRect(QPoint(128, 0), adultEgfr)}, {168, 0});
    row("the adult window after the paediatric one", largeArea, adultEgfr,
        {QRect(QPoint(452, 246), paediatricEgfr)}, {834, 246});
    row("beside one on a second monitor", QRect(1280, 100, 1920, 1080), paediatricEgfr,
        {QRect(QPoint(2049, 278), adultEgfr)}, {2439, 278});
}

void TestPlacement::besideTheShown()
{
    QFETCH(QRect, area);
    QFETCH(QSize, size);
    QFETCH(QList<QRect>, shown);
    QFETCH(QPoint, placed);

    QCOMPARE(placeBesideShown(size, area, shown), placed);
}

CLCR_CORE_TEST_MAIN(TestPlacement)
#include "tst_placement.moc"
