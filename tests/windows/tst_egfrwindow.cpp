#include "FormWindowFixture.h"
#include "TabChain.h"
#include "WidgetTest.h"

#include "controls/StaticText.h"
#include "core/RuntimeBeep.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrControlTable.h"
#include "windows/EgfrWindow.h"
#include "windows/Menu.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrControl;

// "name=text" pairs, typed in this order.
using Typed = QStringList;

const QStringList entryFields{n::YEARegfr.toString(), n::SCegfr.toString(), n::CysCegfr.toString(),
                              n::HTegfr.toString(), n::BWegfr.toString()};

// The results in the order of the expected texts of a row.
const QStringList resultFields{n::GFRcreat.toString(), n::GFRcreatBody.toString(),
                               n::GFRcys.toString(),   n::GFRcysBody.toString(),
                               n::GFRmean.toString(),  n::GFRmeanBody.toString(),
                               n::GFRstage.toString(), n::BSAegfr.toString(),
                               n::CCrEgfr.toString(),  n::CCrJaffeEgfr.toString()};

// What a screen reader calls each field.
const QStringList entryNames{u"年齢"_s, u"血清Cr値"_s, u"シスタチンC"_s, u"身長"_s, u"体重"_s};
const QStringList resultNames{u"eGFRcreat"_s,
                              u"eGFRcreat (mL/min)"_s,
                              u"eGFRcys"_s,
                              u"eGFRcys (mL/min)"_s,
                              u"eGFR平均"_s,
                              u"eGFR平均 (mL/min)"_s,
                              u"GFR区分"_s,
                              u"体表面積"_s,
                              u"CCr Cockcroft-Gault"_s,
                              u"CCr Cockcroft-Gault (Cr+0.2)"_s};

} // namespace

// The eGFR window driven as a user drives it: typed keys, clicks, Return.
class EgfrWindowTest : public QObject, clcr::test::FormWindowFixture<EgfrWindow> {
    Q_OBJECT

private:
    QString alert() { return control<StaticText>(n::EgfrAlart)->text(); }
    QStringList results() { return texts(resultFields); }
    // Clicks the sex, types each entry over what its field held, and presses Return in the last.
    void typeAndReturn(bool female, const Typed& typed);

private Q_SLOTS:
    void init();
    void cleanup();
    void cleanupTestCase() { delete Menu::instance(); }

    void anOrdinaryFixedWindow();
    void tabFollowsReadingOrder();
    void editingTakesTheResultsAway_data();
    void editingTakesTheResultsAway();
    void warningsStandBesideTheResults();
    void calculations_data();
    void calculations();
    void failedChecks_data();
    void failedChecks();
    void enterCalculatesFromAButton();
    void successEmptiesTheAlert();
    void clearEmptiesEverythingButTheSex();
    void closingHidesAndKeepsTheTyping();
    void everyEntryAndResultIsNamedForAScreenReader();
    void alertIsRedAndNotesAreBlue();
};

void EgfrWindowTest::init()
{
    QVERIFY(openWindow());
}

void EgfrWindowTest::cleanup()
{
    closeWindow();
}

void EgfrWindowTest::typeAndReturn(bool female, const Typed& typed)
{
    clickTypeAndReturn(female ? n::FemaleButtonEgfr : n::MaleButtonEgfr, typed, n::YEARegfr);
}

void EgfrWindowTest::anOrdinaryFixedWindow()
{
    verifyOwnFixedWindow(u"推算GFR（日本人）"_s,
                         QSize(egfrWindowSettings::width, egfrWindowSettings::height));
    QCOMPARE(QApplication::focusWidget(), field(n::YEARegfr));
    QVERIFY(control<QRadioButton>(n::MaleButtonEgfr)->isChecked());
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
}

void EgfrWindowTest::calculations_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<Typed>("typed");
    // eGFRcreat and in mL/min, eGFRcys and in mL/min, the mean and in mL/min, the category, the
    // area, Cockcroft-Gault and with Cr + 0.2.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("woman 90 y, Scr 0.60")
        << true << Typed{u"YEARegfr=90"_s, u"SCegfr=0.60"_s}
        << QStringList{u"68.9"_s, {}, {}, {}, {}, {}, u"G2"_s, {}, {}, {}};
    QTest::newRow("woman 30 y, 145 cm, 39 kg, Scr 0.70")
        << true << Typed{u"YEARegfr=30"_s, u"SCegfr=0.70"_s, u"HTegfr=145"_s, u"BWegfr=39"_s}
        << QStringList{u"79.8"_s, u"58.0"_s, {},        {},        {},
                       {},        u"G2"_s,   u"1.26"_s, u"72.4"_s, u"56.3"_s};
    QTest::newRow("man 60 y, CysC 1.0")
        << false << Typed{u"YEARegfr=60"_s, u"CysCegfr=1.0"_s}
        << QStringList{{}, {}, u"73.8"_s, {}, {}, {}, u"G2"_s, {}, {}, {}};
    QTest::newRow("woman 60 y, CysC 1.0")
        << true << Typed{u"YEARegfr=60"_s, u"CysCegfr=1.0"_s}
        << QStringList{{}, {}, u"68.0"_s, {}, {}, {}, u"G2"_s, {}, {}, {}};
    QTest::newRow("man 70 y, CysC 1.2")
        << false << Typed{u"YEARegfr=70"_s, u"CysCegfr=1.2"_s}
        << QStringList{{}, {}, u"57.2"_s, {}, {}, {}, u"G3a"_s, {}, {}, {}};
    QTest::newRow("man 60 y, every entry")
        << false
        << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"CysCegfr=1.0"_s, u"HTegfr=170"_s,
                 u"BWegfr=60"_s}
        << QStringList{u"76.5"_s, u"74.9"_s, u"73.8"_s, u"72.3"_s, u"75.1"_s,
                       u"73.6"_s, u"G2"_s,   u"1.69"_s, u"83.3"_s, u"66.7"_s};
    QTest::newRow("man 60 y, 50 kg, Scr 0.8: the Cockcroft-Gault page's worked value")
        << false << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=160"_s, u"BWegfr=50"_s}
        << QStringList{u"76.5"_s, u"66.4"_s, {},        {},        {},
                       {},        u"G2"_s,   u"1.50"_s, u"69.4"_s, u"55.6"_s};
    // Cockcroft-Gault needs no height; the mL/min values do.
    QTest::newRow("man 60 y, 50 kg, no height")
        << false << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"BWegfr=50"_s}
        << QStringList{u"76.5"_s, {}, {}, {}, {}, {}, u"G2"_s, {}, u"69.4"_s, u"55.6"_s};
}

void EgfrWindowTest::calculations()
{
    QFETCH(bool, female);
    QFETCH(Typed, typed);
    QFETCH(QStringList, expected);
    const int beeps = RuntimeBeepCount();
    typeAndReturn(female, typed);
    QCOMPARE(alert(), QString());
    QCOMPARE(results(), expected);
    QCOMPARE(RuntimeBeepCount(), beeps);
}

void EgfrWindowTest::failedChecks_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("message");

    const QString age = n::YEARegfr.toString();
    // What a numeric field lets through: a lone point or sign, 0, a value below 0.
    // clang-format off
    QTest::newRow("everything empty")         << Typed{} << age << u"年令を入力して下さい"_s;
    QTest::newRow("age empty")                << Typed{u"SCegfr=0.8"_s} << age << u"年令を入力して下さい"_s;
    QTest::newRow("age 0")                    << Typed{u"YEARegfr=0"_s, u"SCegfr=0.8"_s} << age << u"年令を正しく入力して下さい"_s;
    QTest::newRow("age a lone point")         << Typed{u"YEARegfr=."_s, u"SCegfr=0.8"_s} << age << u"年令を正しく入力して下さい"_s;
    QTest::newRow("age 17")                   << Typed{u"YEARegfr=17"_s, u"SCegfr=0.8"_s} << age << u"18歳以上の年齢を入力して下さい"_s;
    QTest::newRow("no creatinine, no cys")    << Typed{u"YEARegfr=60"_s, u"HTegfr=170"_s, u"BWegfr=60"_s} << n::SCegfr.toString() << u"血清クレアチニン値を入力して下さい"_s;
    QTest::newRow("creatinine a lone minus")  << Typed{u"YEARegfr=60"_s, u"SCegfr=-"_s} << n::SCegfr.toString() << u"血清Cr値を正しく入力して下さい"_s;
    QTest::newRow("creatinine below 0")       << Typed{u"YEARegfr=60"_s, u"SCegfr=-0.8"_s, u"CysCegfr=0"_s} << n::SCegfr.toString() << u"血清Cr値を正しく入力して下さい"_s;
    QTest::newRow("cystatin C 0")             << Typed{u"YEARegfr=60"_s, u"CysCegfr=0"_s} << n::CysCegfr.toString() << u"シスタチンC値を正しく入力して下さい"_s;
    QTest::newRow("height without weight")    << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=170"_s} << n::BWegfr.toString() << u"身長と体重を両方入力して下さい"_s;
    QTest::newRow("cystatin C 10: eGFRcys below 0") << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"CysCegfr=10"_s} << n::CysCegfr.toString() << u"入力値を確認して下さい"_s;
    QTest::newRow("age 150: Cockcroft-Gault below 0") << Typed{u"YEARegfr=150"_s, u"SCegfr=0.8"_s, u"BWegfr=60"_s} << age << u"入力値を確認して下さい"_s;
    QTest::newRow("height 0")                 << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=0"_s, u"BWegfr=60"_s} << n::HTegfr.toString() << u"身長を正しく入力して下さい"_s;
    QTest::newRow("weight a lone point")      << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=170"_s, u"BWegfr=."_s} << n::BWegfr.toString() << u"体重を正しく入力して下さい"_s;
    // clang-format on
}

void EgfrWindowTest::failedChecks()
{
    QFETCH(Typed, typed);
    QFETCH(QString, focus);
    QFETCH(QString, message);

    // A calculation that worked first: a failed check shows none of its results.
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"CysCegfr=1.0"_s, u"HTegfr=170"_s,
                          u"BWegfr=60"_s});
    const QStringList before = results();
    QCOMPARE(before.at(0), u"76.5"_s);
    for (const QString& name : entryFields)
        field(name)->clear();

    const int beeps = RuntimeBeepCount();
    typeAndReturn(false, typed);
    QCOMPARE(alert(), message);
    QCOMPARE(RuntimeBeepCount(), beeps + 1);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    QCOMPARE(field(focus)->selectedText(), field(focus)->text());
    QCOMPARE(results(), QStringList(before.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
}

void EgfrWindowTest::tabFollowsReadingOrder()
{
    // Top to bottom: the entries, the sex as one stop, then the buttons; the results take none.
    const QStringList stops{n::YEARegfr.toString(),       n::MaleButtonEgfr.toString(),
                            n::SCegfr.toString(),         n::CysCegfr.toString(),
                            n::HTegfr.toString(),         n::BWegfr.toString(),
                            n::EgfrCalcButton.toString(), n::EgfrClearButton.toString()};
    field(n::YEARegfr)->setFocus(Qt::TabFocusReason);
    clcr::test::compareTabChain(stops);
}

void EgfrWindowTest::editingTakesTheResultsAway_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a digit typed") << n::BWegfr.toString();
    QTest::newRow("the sex") << n::FemaleButtonEgfr.toString();
}

void EgfrWindowTest::editingTakesTheResultsAway()
{
    QFETCH(QString, edit);
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=170"_s, u"BWegfr=60"_s});
    QCOMPARE(field(n::GFRcreat)->text(), u"76.5"_s);
    QVERIFY(!window->resultRecord().isEmpty());
    if (edit == n::FemaleButtonEgfr) {
        QTest::mouseClick(control<QRadioButton>(edit), Qt::LeftButton);
    } else {
        field(edit)->setFocus();
        QTest::keyClick(field(edit), Qt::Key_5);
    }
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
}

void EgfrWindowTest::warningsStandBesideTheResults()
{
    // eGFRcys is less than 70 % of eGFRcreat; the creatinine looks like µmol/L.
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"CysCegfr=2.0"_s});
    QCOMPARE(field(n::GFRcreat)->text(), u"76.5"_s);
    QCOMPARE(
        control<StaticText>(n::EgfrAlart)->caption(),
        u"注意：eGFRcreatとeGFRcysの差が30%を超えています（筋肉量や測定値を確認して下さい）"_s);
    QVERIFY(window->resultRecord().contains(
        u"\n注意：eGFRcreatとeGFRcysの差が30%を超えています（筋肉量や測定値を確認して下さい）\n"_s));
    QVERIFY(window->resultRecord().contains(u"\nGFR区分 G3a（eGFR平均による）\n"_s));
}

void EgfrWindowTest::enterCalculatesFromAButton()
{
    QTest::keyClicks(field(n::YEARegfr), u"90"_s);
    QTest::keyClicks(field(n::SCegfr), u"0.6"_s);
    QRadioButton* female = control<QRadioButton>(n::FemaleButtonEgfr);
    female->setFocus(Qt::TabFocusReason);
    QTest::keyClick(female, Qt::Key_Space);
    QVERIFY(female->isChecked());
    QTest::keyClick(female, Qt::Key_Enter);
    QCOMPARE(field(n::GFRcreat)->text(), u"68.9"_s);
}

void EgfrWindowTest::successEmptiesTheAlert()
{
    typeAndReturn(false, {u"YEARegfr=12"_s, u"SCegfr=0.8"_s});
    QCOMPARE(alert(), u"18歳以上の年齢を入力して下さい"_s);
    typeAndReturn(false, {u"YEARegfr=18"_s});
    QCOMPARE(alert(), QString());
    QCOMPARE(field(n::GFRcreat)->text(), u"108.0"_s);
}

void EgfrWindowTest::clearEmptiesEverythingButTheSex()
{
    typeAndReturn(true, {u"YEARegfr=30"_s, u"SCegfr=0.70"_s, u"CysCegfr=0.8"_s, u"HTegfr=145"_s,
                         u"BWegfr=39"_s});
    QCOMPARE(field(n::GFRcreat)->text(), u"79.8"_s);
    typeAndReturn(true, {u"BWegfr=0"_s});
    QCOMPARE(alert(), u"体重を正しく入力して下さい"_s);

    QTest::mouseClick(control<QPushButton>(n::EgfrClearButton), Qt::LeftButton);
    for (const QString& name : entryFields)
        QCOMPARE(field(name)->text(), QString());
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QCOMPARE(alert(), QString());
    QVERIFY(control<QRadioButton>(n::FemaleButtonEgfr)->isChecked());

    // The kept sex is used again.
    QTest::keyClicks(field(n::YEARegfr), u"90"_s);
    QTest::keyClicks(field(n::SCegfr), u"0.60"_s);
    QTest::keyClick(field(n::SCegfr), Qt::Key_Return);
    QCOMPARE(field(n::GFRcreat)->text(), u"68.9"_s);
}

void EgfrWindowTest::closingHidesAndKeepsTheTyping()
{
    typeAndReturn(false, {u"YEARegfr=60"_s, u"CysCegfr=1.0"_s});
    closeAndPresentAgain();
    QCOMPARE(field(n::YEARegfr)->text(), u"60"_s);
    QCOMPARE(field(n::CysCegfr)->text(), u"1.0"_s);
    QCOMPARE(field(n::GFRcys)->text(), u"73.8"_s);
}

void EgfrWindowTest::everyEntryAndResultIsNamedForAScreenReader()
{
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"CysCegfr=1.0"_s, u"HTegfr=170"_s,
                          u"BWegfr=60"_s});
    const QList<QAccessibleInterface*> found = clcr::test::accessibleTree(window.get());
    const QHash<QString, QAccessibleInterface*> byName = accessibleByName();
    verifyNamedFields(entryNames, entryFields, false);
    verifyNamedFields(resultNames, resultFields, true);
    for (const QString& sex : {u"男性"_s, u"女性"_s}) {
        QVERIFY2(byName.value(sex), qPrintable(sex));
        QCOMPARE(byName.value(sex)->role(), QAccessible::RadioButton);
    }
    // The labels that name the fields are read with their own texts.
    for (const QString& label : entryNames)
        QVERIFY(std::any_of(found.begin(), found.end(), [&label](QAccessibleInterface* node) {
            return node->role() == QAccessible::StaticText &&
                   node->text(QAccessible::Name) == label;
        }));
}

void EgfrWindowTest::alertIsRedAndNotesAreBlue()
{
    QCOMPARE(control<StaticText>(n::EgfrAlart)->palette().color(QPalette::WindowText),
             QColor::fromRgb(0xFF, 0x07, 0x0F));
    for (const QStringView note : {n::ScNoteEgfr, n::DosingNoteEgfr})
        QCOMPARE(control<StaticText>(note)->palette().color(QPalette::WindowText),
                 QColor::fromRgb(0x11, 0x45, 0xFF));
    QVERIFY(control<StaticText>(n::DosingNoteEgfr)->text().contains(u"体表面積未補正"_s));
    QVERIFY(control<QPushButton>(n::EgfrCalcButton)->isDefault());
}

CLCR_TEST_MAIN(EgfrWindowTest)
#include "tst_egfrwindow.moc"
