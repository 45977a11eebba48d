/*
 * Checks that a wrapped label drops to the largest font size that still fits its box once it is
 * shown, and that the fonts it asks for come out as installed families. Each label is built hidden
 * by one helper, told through shrinkToFitWhenShown how small it may get, and then shown; the tests
 * read the result from its font, so that call has to come before show(). Where the exact box
 * height matters, it is measured on a second label, because the height of a line depends on the
 * installed font.
 */
#include "WidgetTest.h"

#include "controls/StaticText.h"
#include "painting/FontBook.h"

#include <QFontDatabase>
#include <memory>

using namespace Qt::StringLiterals;

// A wrapped label set smaller to fit its box, and the fonts it is set in.
class TestStaticText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shrinksToFitWhenShown_data();
    void shrinksToFitWhenShown();
    void fitsOnlyOnce();
    void emptyLastLinesTakeNoRoom_data();
    void emptyLastLinesTakeNoRoom();
    void japaneseFamilyIsAnInstalledFamily();
    void interfaceFontKeepsTheDesktopSize();
};

namespace {

const QString longText = u"Sanaka推定式は60歳以上で極端に筋肉量が少なく（寝たきり）、"
                         u"ネフローゼ症候群あるいは肝障害の無い患者に限定される"_s;

// Returns a hidden label that the caller owns, still at the size it was given. A test either asks
// it to shrink and shows it, or leaves it hidden and uses heightForWidth to measure the text at
// that size.
std::unique_ptr<StaticText> wrappedLabel(const QString& text, QSize box, int fontSize)
{
    auto label = std::make_unique<StaticText>();
    label->setFont(FontBook::font(u"osaka"_s, fontSize));
    label->setCaption(text);
    label->setWordWrap(true);
    label->resize(box);
    return label;
}

} // namespace

void TestStaticText::shrinksToFitWhenShown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("smallest");
    QTest::addColumn<bool>("shrinks");
    // Separate from shrinks, because a label can do one without the other: in the 40 × 10 box the
    // text goes from 12 down to 8 and still overflows.
    QTest::addColumn<bool>("fits");

    QTest::newRow("room to spare keeps the size")
        << u"mL/min"_s << QSize(200, 40) << 12 << 8 << false << true;
    QTest::newRow("two lines that overflow two rows")
        << longText << QSize(293, 27) << 12 << 8 << true << true;
    QTest::newRow("no size fits: stops at the smallest")
        << longText << QSize(40, 10) << 12 << 8 << true << false;
}

void TestStaticText::shrinksToFitWhenShown()
{
    QFETCH(QString, text);
    QFETCH(QSize, box);
    QFETCH(int, fontSize);
    QFETCH(int, smallest);
    QFETCH(bool, shrinks);
    QFETCH(bool, fits);

    auto label = wrappedLabel(text, box, fontSize);
    label->shrinkToFitWhenShown(u"osaka"_s, smallest);
    // Nothing is laid out before the label is shown.
    QCOMPARE(label->font().pixelSize(), fontSize);
    label->show();

    const int size = label->font().pixelSize();
    QCOMPARE(size < fontSize, shrinks);
    QVERIFY(size >= smallest);
    QCOMPARE(label->heightForWidth(label->width()) <= label->height(), fits);
    // Only a label that shrank and fits has a larger size to rule out. One that kept its size
    // already stands at the size asked for, and one that never fits stands at the smallest.
    if (fits && shrinks) {
        // The largest size that fits: one pixel more would overflow.
        auto larger = wrappedLabel(text, box, size + 1);
        QVERIFY(larger->heightForWidth(larger->width()) > larger->height());
    }
    if (!fits)
        QCOMPARE(size, smallest);
}

void TestStaticText::fitsOnlyOnce()
{
    auto label = wrappedLabel(longText, QSize(293, 27), 12);
    label->shrinkToFitWhenShown(u"osaka"_s, 8);
    label->show();
    label->hide();
    // A size the program sets afterwards stays, however often the label is shown again.
    label->setFont(FontBook::font(u"osaka"_s, 12));
    label->show();
    QCOMPARE(label->font().pixelSize(), 12);
}

void TestStaticText::emptyLastLinesTakeNoRoom_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("shrinks");

    const QString equations =
        u"Cockcroft && Gault Equation\rJelliffe Equation\rSanaka Equation\rPediartic Equation"_s;
    // The box holds the lines exactly, or is two pixels short.
    QTest::newRow("a line break after the last line") << equations << u"\r"_s << 0 << false;
    QTest::newRow("two line breaks after the last line") << equations << u"\r\r"_s << 0 << false;
    QTest::newRow("no line break after the last line") << equations << QString() << 0 << false;
    QTest::newRow("a line break, the box too low") << equations << u"\r"_s << -2 << true;
    QTest::newRow("an empty line between lines still counts")
        << u"Jelliffe Equation\r\rSanaka Equation"_s << u"\r"_s << -2 << true;
}

// The box is sized for the text without the line breaks after it: the label must keep its size.
void TestStaticText::emptyLastLinesTakeNoRoom()
{
    QFETCH(QString, lines);
    QFETCH(QString, after);
    QFETCH(int, spare);
    QFETCH(bool, shrinks);

    auto measure = wrappedLabel(lines, QSize(194, 64), 12);
    // The height is what the lines need at 12 without the breaks after them. With a spare of 0,
    // any room given to those breaks would force a smaller size and fail the row; with -2 the
    // lines themselves are two pixels too tall, so the size must fall below 12.
    const QSize box(194, measure->heightForWidth(194) + spare);

    auto label = wrappedLabel(lines + after, box, 12);
    label->shrinkToFitWhenShown(u"osaka"_s, 8);
    label->show();

    QCOMPARE(label->font().pixelSize() < 12, shrinks);
    QVERIFY(label->linesFit());
}

void TestStaticText::japaneseFamilyIsAnInstalledFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : {u"osaka"_s, u"Osaka"_s}) {
        const QFont font = FontBook::font(family, 12);
        QVERIFY2(installed.contains(font.family()), qPrintable(family + u" → "_s + font.family()));
        QCOMPARE(font.pixelSize(), 12);
    }
    // Both spellings of the Japanese family are one family.
    QCOMPARE(FontBook::font(u"Osaka"_s, 12).family(), FontBook::font(u"osaka"_s, 12).family());
}

void TestStaticText::interfaceFontKeepsTheDesktopSize()
{
    QFont desktop(u"DejaVu Sans"_s);
    // A fractional size, so that passing it on as a whole number of points would show.
    desktop.setPointSizeF(13.5);
    const QFont font = FontBook::interfaceFont(desktop);
    QCOMPARE(font.family(), FontBook::font(u"osaka"_s, 12).family());
    QCOMPARE(font.pointSizeF(), 13.5);
}

CLCR_TEST_MAIN(TestStaticText)
#include "tst_statictext.moc"
