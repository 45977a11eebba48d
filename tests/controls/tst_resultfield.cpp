#include "WidgetTest.h"

#include "MainWindowFixture.h"
#include "controls/ResultField.h"
#include "controls/StaticText.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

// Results are shown whole in the main window's narrow result fields, however many digits.
class ResultFieldTest : public QObject, clcr::test::MainWindowFixture {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindow(); }

    void wideResultsFitTheirField_data();
    void wideResultsFitTheirField();
    void aShortResultKeepsTheFullSize();
    void resultTooLongToReadIsNoResult_data();
    void resultTooLongToReadIsNoResult();
    void calculatedResultIsShownWhole();
};

void ResultFieldTest::wideResultsFitTheirField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Up to the seven characters a form shows at the most, in every result field of the main
    // window: the narrowest ones are the Jelliffe page's.
    for (const QString& field : {u"CCrCG"_s, u"CCrLhrCG"_s, u"CCrjf"_s, u"CCrLhrjf"_s, u"CCrB"_s,
                                 u"CCrSnk"_s, u"CCrLhrSnk"_s, u"CCrKid"_s, u"CCrLhrKid"_s}) {
        for (const QString& text :
             {u"69.4"_s, u"1234.6"_s, u"12345.7"_s, u"88888.8"_s, u"9999.99"_s, u"INF"_s})
            QTest::newRow(qPrintable(field + u' ' + text)) << field << text;
    }
}

void ResultFieldTest::wideResultsFitTheirField()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    auto* result = control<ResultField>(field);
    result->setText(text);
    QCOMPARE(result->text(), text);
    // Never drawn smaller than can be read, and whole.
    QVERIFY(result->font().pixelSize() >= 8);
    QVERIFY2(result->fontMetrics().horizontalAdvance(text) <= result->textRoom(),
             qPrintable(u"%1 px of text in %2 px at %3 px"_s
                            .arg(result->fontMetrics().horizontalAdvance(text))
                            .arg(result->textRoom())
                            .arg(result->font().pixelSize())));
    // Shown from its first character, nothing scrolled out of sight.
    QCOMPARE(result->cursorPosition(), 0);
}

void ResultFieldTest::aShortResultKeepsTheFullSize()
{
    auto* result = control<ResultField>(u"CCrCG"_s);
    const int fullSize = result->font().pixelSize();
    QCOMPARE(fullSize, 12);
    result->setText(u"123456.8"_s);
    QVERIFY(result->font().pixelSize() < fullSize);
    result->setText(u"69.4"_s);
    QCOMPARE(result->font().pixelSize(), fullSize);
}

void ResultFieldTest::resultTooLongToReadIsNoResult_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("focus");
    const QString huge = u"1"_s + QString(38, u'0');
    // A 41-character clearance, and one of thirteen: the form refuses them, at the longest entry.
    QTest::newRow("weight 1e38") << QStringList{u"YEARcg=60"_s, u"BWcg="_s + huge, u"SCcg=0.8"_s}
                                 << u"BWcg"_s;
    QTest::newRow("a clearance of 13 characters")
        << QStringList{u"YEARcg=20"_s, u"BWcg=1000000"_s, u"SCcg=0.0001"_s} << u"BWcg"_s;
}

void ResultFieldTest::resultTooLongToReadIsNoResult()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, focus);
    fill(fields);
    control<QPushButton>(u"CGCalcButton"_s)->click();
    QCOMPARE(control<ResultField>(u"CCrCG"_s)->text(), QString());
    QCOMPARE(control<ResultField>(u"CCrLhrCG"_s)->text(), QString());
    QCOMPARE(control<StaticText>(u"cgAlart"_s)->caption(), noEstimateMessage.toString());
    QCOMPARE(QApplication::focusWidget(), field(focus));
}

void ResultFieldTest::calculatedResultIsShownWhole()
{
    fill({u"YEARcg=20"_s, u"BWcg=1000"_s, u"SCcg=0.1"_s});
    control<QPushButton>(u"CGCalcButton"_s)->click();
    auto* result = control<ResultField>(u"CCrCG"_s);
    QCOMPARE(result->text(), u"16666.7"_s);
    QVERIFY(result->fontMetrics().horizontalAdvance(result->text()) <= result->textRoom());
}

CLCR_TEST_MAIN(ResultFieldTest)
#include "core/Quantity.h"
#include "tst_resultfield.moc"
