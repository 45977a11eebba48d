#include "BeepCount.h"
#include "FormChecks.h"
#include "FormWindowFixture.h"
#include "LegibleWarnings.h"
#include "TabChain.h"
#include "WidgetTest.h"

#include "controls/AlertLine.h"
#include "controls/StaticText.h"
#include "windows/EgfrControlNames.h"
#include "windows/EgfrControlTable.h"
#include "windows/EgfrWindow.h"
#include "windows/Menu.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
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
// The dosing sheet's results, in the order of the expected texts of its rows.
const QStringList dosingFields{n::GFRckdepi.toString(),
                               n::GFRckdepiBody.toString(),
                               n::BMIegfr.toString(),
                               n::IBWegfr.toString(),
                               n::ABWegfr.toString(),
                               n::CCrIdealEgfr.toString(),
                               n::CCrIdealJaffeEgfr.toString(),
                               n::CCrAdjustedEgfr.toString(),
                               n::CCrAdjustedJaffeEgfr.toString()};
const QStringList everyResultField = resultFields + dosingFields;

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
const QStringList dosingNames{u"CKD-EPI 2021"_s,
                              u"CKD-EPI 2021 (mL/min)"_s,
                              u"BMI"_s,
                              u"理想体重"_s,
                              u"補正体重"_s,
                              u"CCr 理想体重"_s,
                              u"CCr 理想体重 (Cr+0.2)"_s,
                              u"CCr 補正体重"_s,
                              u"CCr 補正体重 (Cr+0.2)"_s};
const QString roundUpName = u"Cr 0.6未満は0.6としてCCrを計算"_s;
// Every column whose figures the choice changed says so in its heading.
const QStringList enteredHeads{u"酵素法Cr"_s, u"Cr＋0.2（Jaffe法換算）"_s};
const QStringList raisedHeads{u"Cr 0.6として計算"_s, u"Cr 0.6＋0.2（Jaffe法換算）"_s};

} // namespace

// The eGFR window driven as a user drives it: typed keys, clicks, Return.
class EgfrWindowTest : public QObject, clcr::test::FormWindowFixture<EgfrWindow> {
    Q_OBJECT

private:
    QString alert() { return control<StaticText>(n::EgfrAlart)->text(); }
    QStringList results() { return texts(resultFields); }
    QStringList everyResult() { return texts(everyResultField); }
    QCheckBox* roundUpBox() { return control<QCheckBox>(n::RoundUpBoxEgfr); }
    // The headings of the Cockcroft-Gault columns: the creatinine as entered, or raised to 0.6.
    QStringList creatinineHeads()
    {
        return {control<StaticText>(n::EnzymaticHeadEgfr)->text(),
                control<StaticText>(n::JaffeHeadEgfr)->text()};
    }
    // Tabs from the last entry to the check box and presses Space there, as a user toggles it.
    void toggleRoundUpByKeys();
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
    void everyFigureHasItsField();
    void enterCalculatesFromAButton();
    void successEmptiesTheAlert();
    void clearEmptiesEverythingAndTheSex();
    void calculatingWithoutASexFails();
    void closingForgetsThePatient_data();
    void closingForgetsThePatient();
    void everyEntryAndResultIsNamedForAScreenReader();
    void alertIsRedAndNotesAreBlue();
    void dosingSheet_data();
    void dosingSheet();
    void roundUpIsAnEntryKeptForTheWindowsLife();
    void recordGivesEveryClearanceItsBasis();
    void roundUpNoteNeverStandsBesideARefusal();
    void endStageShowsWhatIsPossible();
    void dosingSheetSaysWhichWeight_data();
    void dosingSheetSaysWhichWeight();
    void ckdEpiStandsInAGroupOfItsOwn();
    void everyTextIsShownWhole();
    void warningsAreAsLegibleAsAnError();
    void aHeightInMetresIsRefused();
    void opensBesideTheMainWindow();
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

void EgfrWindowTest::toggleRoundUpByKeys()
{
    field(n::BWegfr)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field(n::BWegfr), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), roundUpBox());
    QTest::keyClick(roundUpBox(), Qt::Key_Space);
}

void EgfrWindowTest::anOrdinaryFixedWindow()
{
    verifyOwnFixedWindow(u"推算GFR（日本人）"_s,
                         QSize(egfrWindowSettings::width, egfrWindowSettings::height));
    QCOMPARE(QApplication::focusWidget(), field(n::YEARegfr));
    // No sex is taken for granted.
    QVERIFY(!control<QRadioButton>(n::MaleButtonEgfr)->isChecked());
    QVERIFY(!control<QRadioButton>(n::FemaleButtonEgfr)->isChecked());
    QVERIFY(!roundUpBox()->isChecked());
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    // In the middle of the screen; on one lower than the window (tst_egfrwindow_xvfb_640x480),
    // with its top on the screen.
    const QRect area = window->screen()->availableGeometry();
    QVERIFY(qAbs(window->geometry().center().x() - area.center().x()) <= 1);
    QVERIFY(window->geometry().top() >= area.top());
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
    const int beeps = clcr::test::beepCount();
    typeAndReturn(female, typed);
    QCOMPARE(alert(), QString());
    QCOMPARE(results(), expected);
    QCOMPARE(clcr::test::beepCount(), beeps);
}

void EgfrWindowTest::failedChecks_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("focus");

    const QString age = n::YEARegfr.toString();
    // What a numeric field lets through: a lone point or sign, 0, a value below 0.
    // clang-format off
    QTest::newRow("everything empty")         << Typed{} << age;
    QTest::newRow("age empty")                << Typed{u"SCegfr=0.8"_s} << age;
    QTest::newRow("age 0")                    << Typed{u"YEARegfr=0"_s, u"SCegfr=0.8"_s} << age;
    QTest::newRow("age a lone point")         << Typed{u"YEARegfr=."_s, u"SCegfr=0.8"_s} << age;
    QTest::newRow("age 17")                   << Typed{u"YEARegfr=17"_s, u"SCegfr=0.8"_s} << age;
    QTest::newRow("no creatinine, no cys")    << Typed{u"YEARegfr=60"_s, u"HTegfr=170"_s, u"BWegfr=60"_s} << n::SCegfr.toString();
    QTest::newRow("creatinine a lone minus")  << Typed{u"YEARegfr=60"_s, u"SCegfr=-"_s} << n::SCegfr.toString();
    QTest::newRow("creatinine below 0")       << Typed{u"YEARegfr=60"_s, u"SCegfr=-0.8"_s, u"CysCegfr=0"_s} << n::SCegfr.toString();
    QTest::newRow("cystatin C 0")             << Typed{u"YEARegfr=60"_s, u"CysCegfr=0"_s} << n::CysCegfr.toString();
    QTest::newRow("height without weight")    << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=170"_s} << n::BWegfr.toString();
    QTest::newRow("cystatin C 10 alone: eGFRcys below 0") << Typed{u"YEARegfr=60"_s, u"CysCegfr=10"_s} << n::CysCegfr.toString();
    QTest::newRow("age 150: Cockcroft-Gault below 0") << Typed{u"YEARegfr=150"_s, u"SCegfr=0.8"_s, u"BWegfr=60"_s} << age;
    QTest::newRow("height 0")                 << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=0"_s, u"BWegfr=60"_s} << n::HTegfr.toString();
    QTest::newRow("weight a lone point")      << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=170"_s, u"BWegfr=."_s} << n::BWegfr.toString();
    // clang-format on
}

void EgfrWindowTest::failedChecks()
{
    QFETCH(Typed, typed);
    QFETCH(QString, focus);

    // A calculation that worked first: a failed check shows none of its results.
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"CysCegfr=1.0"_s, u"HTegfr=170"_s,
                          u"BWegfr=60"_s});
    const QStringList before = results();
    QCOMPARE(before.at(0), u"76.5"_s);
    for (const QString& name : entryFields)
        field(name)->clear();

    const int beeps = clcr::test::beepCount();
    typeAndReturn(false, typed);
    // The window shows what its form says of the entries it shows.
    // Typed as a man's.
    EgfrEntries man;
    man.sex = Sex::Male;
    const QString message = clcr::test::messageOf(egfrForm, texts(entryFields), man);
    QVERIFY(!message.isEmpty());
    QCOMPARE(alert(), message);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    QCOMPARE(field(focus)->selectedText(), field(focus)->text());
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
}

void EgfrWindowTest::everyFigureHasItsField()
{
    // Heavier than the ideal weight: every figure of the form.
    const QStringList typed{u"60"_s, u"0.8"_s, u"1.0"_s, u"170"_s, u"80"_s};
    QStringList pairs;
    for (qsizetype i = 0; i < typed.size(); ++i)
        pairs << entryFields[i] + u'=' + typed[i];
    typeAndReturn(false, pairs);
    EgfrEntries entries;
    for (qsizetype i = 0; i < typed.size(); ++i)
        entries[EgfrEntry(i)] = typed[i];
    entries.sex = Sex::Male;
    verifyFieldsShowTheForm(egfrForm, egfrWindowControls(), entries);
}

void EgfrWindowTest::tabFollowsReadingOrder()
{
    // Top to bottom: the entries, the sex as one stop, the check box, then the buttons; the
    // results take none.
    const QStringList stops{
        n::YEARegfr.toString(),       n::MaleButtonEgfr.toString(), n::SCegfr.toString(),
        n::CysCegfr.toString(),       n::HTegfr.toString(),         n::BWegfr.toString(),
        n::RoundUpBoxEgfr.toString(), n::EgfrCalcButton.toString(), n::EgfrClearButton.toString()};
    field(n::YEARegfr)->setFocus(Qt::TabFocusReason);
    clcr::test::compareTabChain(stops);
}

void EgfrWindowTest::editingTakesTheResultsAway_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a digit typed") << n::BWegfr.toString();
    QTest::newRow("the sex") << n::FemaleButtonEgfr.toString();
    QTest::newRow("the check box") << n::RoundUpBoxEgfr.toString();
}

void EgfrWindowTest::editingTakesTheResultsAway()
{
    QFETCH(QString, edit);
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=170"_s, u"BWegfr=60"_s});
    QCOMPARE(field(n::GFRcreat)->text(), u"76.5"_s);
    QVERIFY(!window->resultRecord().isEmpty());
    if (edit == n::FemaleButtonEgfr) {
        QTest::mouseClick(control<QRadioButton>(edit), Qt::LeftButton);
    } else if (edit == n::RoundUpBoxEgfr) {
        toggleRoundUpByKeys();
    } else {
        field(edit)->setFocus();
        QTest::keyClick(field(edit), Qt::Key_5);
    }
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
}

void EgfrWindowTest::warningsStandBesideTheResults()
{
    // eGFRcys is less than 70 % of eGFRcreat; the creatinine looks like μmol/L.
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

void EgfrWindowTest::clearEmptiesEverythingAndTheSex()
{
    typeAndReturn(true, {u"YEARegfr=30"_s, u"SCegfr=0.70"_s, u"CysCegfr=0.8"_s, u"HTegfr=145"_s,
                         u"BWegfr=39"_s});
    QCOMPARE(field(n::GFRcreat)->text(), u"79.8"_s);
    typeAndReturn(true, {u"BWegfr=0"_s});
    QCOMPARE(alert(), u"体重を正しく入力して下さい"_s);

    QTest::mouseClick(control<QPushButton>(n::EgfrClearButton), Qt::LeftButton);
    for (const QString& name : entryFields)
        QCOMPARE(field(name)->text(), QString());
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    QCOMPARE(alert(), QString());
    QVERIFY(window->resultRecord().isEmpty());
    // The next patient's sex is chosen anew.
    QVERIFY(!control<QRadioButton>(n::MaleButtonEgfr)->isChecked());
    QVERIFY(!control<QRadioButton>(n::FemaleButtonEgfr)->isChecked());
}

void EgfrWindowTest::calculatingWithoutASexFails()
{
    const int beeps = clcr::test::beepCount();
    QTest::keyClicks(field(n::YEARegfr), u"90"_s);
    QTest::keyClicks(field(n::SCegfr), u"0.60"_s);
    QTest::keyClick(field(n::SCegfr), Qt::Key_Return);
    QCOMPARE(alert(), u"性別を選択して下さい"_s);
    QCOMPARE(field(n::GFRcreat)->text(), QString());
    QVERIFY(window->resultRecord().isEmpty());
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    // The focus is on the sex buttons: Space chooses, Return calculates.
    auto* male = control<QRadioButton>(n::MaleButtonEgfr);
    QCOMPARE(QApplication::focusWidget(), male);
    QTest::keyClick(male, Qt::Key_Right);
    auto* female = control<QRadioButton>(n::FemaleButtonEgfr);
    QCOMPARE(QApplication::focusWidget(), female);
    QTest::keyClick(female, Qt::Key_Space);
    QVERIFY(female->isChecked());
    QTest::keyClick(female, Qt::Key_Return);
    QCOMPARE(field(n::GFRcreat)->text(), u"68.9"_s);
    QCOMPARE(alert(), QString());
}

void EgfrWindowTest::closingForgetsThePatient_data()
{
    QTest::addColumn<bool>("byTheWindowSystem");
    QTest::newRow("its close button") << false;
    QTest::newRow("the window manager's request") << true;
}

void EgfrWindowTest::closingForgetsThePatient()
{
    QFETCH(bool, byTheWindowSystem);
    // A patient with every kind of thing shown: results, a warning, the raised creatinine.
    toggleRoundUpByKeys();
    typeAndReturn(true, {u"YEARegfr=121"_s, u"SCegfr=0.45"_s, u"HTegfr=148"_s, u"BWegfr=38"_s});
    QVERIFY(!window->resultRecord().isEmpty());
    QVERIFY(showsWarnings(control<StaticText>(n::EgfrAlart)));
    QCOMPARE(creatinineHeads(), raisedHeads);

    const QPointer<EgfrWindow> alive = window.get();
    if (byTheWindowSystem)
        window->windowHandle()->close();
    else
        QVERIFY(window->close());
    QVERIFY(alive);
    QVERIFY(window->isHidden());
    // Nothing of that patient is left for the dose window or 結果をコピー meanwhile.
    QVERIFY(window->resultRecord().isEmpty());
    QVERIFY(window->renalValues().isEmpty());

    window->present();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (const QString& name : entryFields)
        QCOMPARE(field(name)->text(), QString());
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    QCOMPARE(alert(), QString());
    QVERIFY(!showsWarnings(control<StaticText>(n::EgfrAlart)));
    QCOMPARE(creatinineHeads(), enteredHeads);
    QVERIFY(!roundUpBox()->isChecked());
    QVERIFY(!control<QRadioButton>(n::MaleButtonEgfr)->isChecked());
    QVERIFY(!control<QRadioButton>(n::FemaleButtonEgfr)->isChecked());
    // A new patient, from the first field, in a window of its own size again.
    QCOMPARE(QApplication::focusWidget(), field(n::YEARegfr));
    QCOMPARE(window->content()->size(),
             QSize(egfrWindowSettings::width, egfrWindowSettings::height));
}

void EgfrWindowTest::everyEntryAndResultIsNamedForAScreenReader()
{
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"CysCegfr=1.0"_s, u"HTegfr=170"_s,
                          u"BWegfr=60"_s});
    const QList<QAccessibleInterface*> found = clcr::test::accessibleTree(window.get());
    const QHash<QString, QAccessibleInterface*> byName = accessibleByName();
    verifyNamedFields(entryNames, entryFields, false);
    verifyNamedFields(resultNames, resultFields, true);
    // The labels beside the dosing fields say the same words: the field is the editable node.
    for (qsizetype i = 0; i < dosingNames.size(); ++i) {
        const auto node = std::find_if(found.begin(), found.end(), [&](QAccessibleInterface* n) {
            return n->text(QAccessible::Name) == dosingNames[i] &&
                   n->role() == QAccessible::EditableText;
        });
        QVERIFY2(node != found.end(), qPrintable(dosingNames[i]));
        QCOMPARE((*node)->object(), field(dosingFields[i]));
        QVERIFY((*node)->state().readOnly);
        QVERIFY(!(*node)->text(QAccessible::Description).isEmpty());
        QCOMPARE((*node)->text(QAccessible::Value), field(dosingFields[i])->text());
    }
    QVERIFY2(byName.value(roundUpName), qPrintable(roundUpName));
    QCOMPARE(byName.value(roundUpName)->object(), roundUpBox());
    QCOMPARE(byName.value(roundUpName)->role(), QAccessible::CheckBox);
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

void EgfrWindowTest::dosingSheet_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<bool>("roundUp");
    // CKD-EPI 2021 and in mL/min, BMI, the ideal and the adjusted weight, Cockcroft-Gault by the
    // ideal and by the adjusted weight, each also with Cr + 0.2; then the actual weight's two.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("note");

    using L = QStringList;
    const Typed thin{u"YEARegfr=85"_s, u"SCegfr=0.45"_s, u"HTegfr=148"_s, u"BWegfr=38"_s};
    // clang-format off
    QTest::newRow("obese man 70 y, 170 cm, 95 kg, Scr 1.2")
        << false << Typed{u"YEARegfr=70"_s, u"SCegfr=1.2"_s, u"HTegfr=170"_s, u"BWegfr=95"_s} << false
        << L{u"65.1"_s, u"77.5"_s, u"32.9"_s, u"65.9"_s, u"77.6"_s, u"53.4"_s, u"45.8"_s, u"62.8"_s, u"53.9"_s, u"77.0"_s, u"66.0"_s}
        << QString();
    QTest::newRow("thin woman 85 y, 148 cm, 38 kg, Scr 0.45")
        << true << thin << false
        << L{u"94.2"_s, u"68.8"_s, u"17.3"_s, u"41.5"_s, {}, u"54.8"_s, u"38.0"_s, {}, {}, u"54.8"_s, u"38.0"_s}
        << QString();
    QTest::newRow("the same, Scr counted as 0.6")
        << true << thin << true
        << L{u"94.2"_s, u"68.8"_s, u"17.3"_s, u"41.5"_s, {}, u"41.1"_s, u"30.8"_s, {}, {}, u"41.1"_s, u"30.8"_s}
        << u"Cr 0.6として計算"_s;
    // The limit itself is not raised: no note, the digits of 0.6 as typed.
    QTest::newRow("the choice on, Scr exactly 0.6: not raised")
        << true << Typed{u"YEARegfr=85"_s, u"SCegfr=0.6"_s, u"HTegfr=148"_s, u"BWegfr=38"_s} << true
        << L{u"87.9"_s, u"64.1"_s, u"17.3"_s, u"41.5"_s, {}, u"41.1"_s, u"30.8"_s, {}, {}, u"41.1"_s, u"30.8"_s}
        << QString();
    QTest::newRow("the choice on, Scr 0.59: raised")
        << true << Typed{u"YEARegfr=85"_s, u"SCegfr=0.59"_s, u"HTegfr=148"_s, u"BWegfr=38"_s} << true
        << L{u"88.3"_s, u"64.4"_s, u"17.3"_s, u"41.5"_s, {}, u"41.1"_s, u"30.8"_s, {}, {}, u"41.1"_s, u"30.8"_s}
        << u"Cr 0.6として計算"_s;
    QTest::newRow("the choice on, Scr 1.2 not raised")
        << false << Typed{u"YEARegfr=70"_s, u"SCegfr=1.2"_s, u"HTegfr=170"_s, u"BWegfr=95"_s} << true
        << L{u"65.1"_s, u"77.5"_s, u"32.9"_s, u"65.9"_s, u"77.6"_s, u"53.4"_s, u"45.8"_s, u"62.8"_s, u"53.9"_s, u"77.0"_s, u"66.0"_s}
        << QString();
    QTest::newRow("short woman, 128 cm: no ideal weight")
        << true << Typed{u"YEARegfr=80"_s, u"SCegfr=0.7"_s, u"HTegfr=128"_s, u"BWegfr=35"_s} << false
        << L{u"87.4"_s, u"55.4"_s, u"21.4"_s, {}, {}, {}, {}, {}, {}, u"35.4"_s, u"27.5"_s}
        << QString();
    QTest::newRow("woman, weight without height")
        << true << Typed{u"YEARegfr=50"_s, u"SCegfr=0.8"_s, u"BWegfr=60"_s} << true
        << L{u"89.7"_s, {}, {}, {}, {}, {}, {}, {}, {}, u"79.7"_s, u"63.8"_s}
        << QString();
    QTest::newRow("cystatin C only, the choice on")
        << false << Typed{u"YEARegfr=60"_s, u"CysCegfr=1.0"_s, u"HTegfr=170"_s, u"BWegfr=60"_s} << true
        << L{{}, {}, u"20.8"_s, u"65.9"_s, {}, {}, {}, {}, {}, {}, {}}
        << QString();
    // clang-format on
}

void EgfrWindowTest::dosingSheet()
{
    QFETCH(bool, female);
    QFETCH(Typed, typed);
    QFETCH(bool, roundUp);
    QFETCH(QStringList, expected);
    QFETCH(QString, note);

    if (roundUp)
        toggleRoundUpByKeys();
    QCOMPARE(roundUpBox()->isChecked(), roundUp);
    const int beeps = clcr::test::beepCount();
    typeAndReturn(female, typed);
    QCOMPARE(alert(), QString());
    QCOMPARE(texts(dosingFields + QStringList{n::CCrEgfr.toString(), n::CCrJaffeEgfr.toString()}),
             expected);
    QCOMPARE(creatinineHeads(), note.isEmpty() ? enteredHeads : raisedHeads);
    QCOMPARE(clcr::test::beepCount(), beeps);
}

void EgfrWindowTest::roundUpIsAnEntryKeptForTheWindowsLife()
{
    const Typed thin{u"YEARegfr=85"_s, u"SCegfr=0.45"_s, u"HTegfr=148"_s, u"BWegfr=38"_s};
    typeAndReturn(true, thin);
    QCOMPARE(field(n::CCrEgfr)->text(), u"54.8"_s);

    // Checked by its key: the results of the unchecked box go until Return computes again.
    toggleRoundUpByKeys();
    QVERIFY(roundUpBox()->isChecked());
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
    QTest::keyClick(roundUpBox(), Qt::Key_Return);
    QCOMPARE(field(n::CCrEgfr)->text(), u"41.1"_s);
    QCOMPARE(creatinineHeads(), raisedHeads);

    // An edit takes the note with the results.
    QTest::keyClick(field(n::SCegfr), Qt::Key_End);
    QTest::keyClick(field(n::SCegfr), Qt::Key_1);
    QCOMPARE(field(n::CCrEgfr)->text(), QString());
    QCOMPARE(creatinineHeads(), enteredHeads);

    // クリア keeps the choice, a ward's habit; closing forgets it with the patient.
    QTest::mouseClick(control<QPushButton>(n::EgfrClearButton), Qt::LeftButton);
    QVERIFY(roundUpBox()->isChecked());
    typeAndReturn(true, thin);
    QCOMPARE(field(n::CCrEgfr)->text(), u"41.1"_s);
    QCOMPARE(field(n::GFRcreat)->text(), u"96.0"_s);

    // Unchecked again: the entered creatinine, and the eGFRs as before.
    toggleRoundUpByKeys();
    QVERIFY(!roundUpBox()->isChecked());
    QTest::keyClick(roundUpBox(), Qt::Key_Return);
    QCOMPARE(field(n::CCrEgfr)->text(), u"54.8"_s);
    QCOMPARE(field(n::GFRcreat)->text(), u"96.0"_s);
    QCOMPARE(creatinineHeads(), enteredHeads);
}

void EgfrWindowTest::recordGivesEveryClearanceItsBasis()
{
    toggleRoundUpByKeys();
    typeAndReturn(true, {u"YEARegfr=85"_s, u"SCegfr=0.45"_s, u"HTegfr=148"_s, u"BWegfr=38"_s});
    const QStringList record = window->resultRecord().split(u'\n');
    for (
        const QString& line :
        {u"CKD-EPI 2021（参考・海外の式） 94.2 mL/min/1.73 m²"_s, u"BMI 17.3 kg/m²"_s,
         u"理想体重 (Devine) 41.5 kg"_s,
         u"CCr Cockcroft-Gault 41.1 mL/min（実体重、Cr 0.6として計算）"_s,
         u"CCr Cockcroft-Gault (Cr+0.2) 30.8 mL/min（実体重、Cr 0.6として計算、+0.2）"_s,
         u"CCr 理想体重 41.1 mL/min（実体重：理想体重未満のため、Cr 0.6として計算）"_s,
         u"CCr 理想体重 (Cr+0.2) 30.8 mL/min（実体重：理想体重未満のため、Cr 0.6として計算、+0.2）"_s})
        QVERIFY2(record.contains(line), qPrintable(line));
    // Shown rows only: no adjusted weight for a patient lighter than her ideal one.
    QVERIFY(!window->resultRecord().contains(u"補正体重"_s));
}

void EgfrWindowTest::roundUpNoteNeverStandsBesideARefusal()
{
    toggleRoundUpByKeys();
    typeAndReturn(true, {u"YEARegfr=85"_s, u"SCegfr=0.45"_s, u"HTegfr=148"_s, u"BWegfr=38"_s});
    QCOMPARE(creatinineHeads(), raisedHeads);
    // A weight of 10¹¹ kg gives a Cockcroft-Gault clearance too long to be read: no result, and
    // no word of how a result was computed.
    typeAndReturn(true, {u"HTegfr="_s, u"BWegfr=100000000000"_s});
    QCOMPARE(alert(), u"入力値を確認して下さい"_s);
    QCOMPARE(QApplication::focusWidget(), field(n::BWegfr));
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    QCOMPARE(creatinineHeads(), enteredHeads);
}

void EgfrWindowTest::endStageShowsWhatIsPossible()
{
    // eGFRcys of this woman falls below 0; her eGFRcreat of 4.4 (G5) is shown all the same.
    typeAndReturn(true, {u"YEARegfr=88"_s, u"SCegfr=7.5"_s, u"CysCegfr=8.2"_s, u"HTegfr=150"_s,
                         u"BWegfr=45"_s});
    QCOMPARE(field(n::GFRcreat)->text(), u"4.4"_s);
    QCOMPARE(field(n::GFRcys)->text(), u"算出不能"_s);
    QCOMPARE(field(n::GFRcysBody)->text(), u"算出不能"_s);
    QCOMPARE(field(n::GFRmean)->text(), QString());
    QCOMPARE(field(n::GFRmeanBody)->text(), QString());
    QCOMPARE(field(n::GFRstage)->text(), u"G5"_s);
    QCOMPARE(alert(), u"注意：eGFRcysが算出できない低値です（シスタチンCの値を確認して下さい）"_s);
    QVERIFY(window->resultRecord().contains(u"\neGFRcys 算出不能\n"_s));
    QVERIFY(window->resultRecord().contains(u"\nGFR区分 G5（eGFRcreatによる）\n"_s));
    verifyShownWhole(everyResultField);
}

void EgfrWindowTest::dosingSheetSaysWhichWeight_data()
{
    QTest::addColumn<bool>("female");
    QTest::addColumn<Typed>("typed");
    // The actual weight as a percentage of the ideal one; the weight recommended, and the row it
    // marks (0 actual, 1 ideal, 2 adjusted), as Winter et al. pick it by the BMI.
    QTest::addColumn<QString>("percent");
    QTest::addColumn<QString>("recommended");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("recorded");

    QTest::newRow("obese man, BMI 32.9: the adjusted weight")
        << false << Typed{u"YEARegfr=70"_s, u"SCegfr=1.2"_s, u"HTegfr=170"_s, u"BWegfr=95"_s}
        << u"144"_s << u"補正体重"_s << 2 << u"推奨：補正体重（BMI 32.9）"_s;
    QTest::newRow("man, BMI 20.8: the ideal weight, here his lower actual one")
        << false << Typed{u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=170"_s, u"BWegfr=60"_s}
        << u"91"_s << u"理想体重"_s << 1 << u"推奨：理想体重（BMI 20.8）"_s;
    QTest::newRow("thin woman, BMI 17.3: the actual weight")
        << true << Typed{u"YEARegfr=85"_s, u"SCegfr=0.45"_s, u"HTegfr=148"_s, u"BWegfr=38"_s}
        << u"92"_s << u"実体重"_s << 0 << u"推奨：実体重（BMI 17.3）"_s;
}

void EgfrWindowTest::dosingSheetSaysWhichWeight()
{
    QFETCH(bool, female);
    QFETCH(Typed, typed);
    QFETCH(QString, percent);
    QFETCH(QString, recommended);
    QFETCH(int, row);
    QFETCH(QString, recorded);

    typeAndReturn(female, typed);
    QCOMPARE(field(n::IBWpercentEgfr)->text(), percent);
    QCOMPARE(control<StaticText>(n::IbwPercentLabelEgfr)->text(), u"実体重はIBWの"_s);
    QCOMPARE(field(n::RecommendedEgfr)->text(), recommended);
    const std::array<QStringView, 3> marks{n::CgMarkEgfr, n::CgIdealMarkEgfr,
                                           n::CgAdjustedMarkEgfr};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(control<StaticText>(marks[std::size_t(i)])->text(),
                 i == row ? u"推奨"_s : QString());
    QVERIFY(window->resultRecord().split(u'\n').contains(recorded));
    // An edit takes the mark with the results.
    QTest::keyClick(field(n::BWegfr), Qt::Key_1);
    for (const QStringView mark : marks)
        QCOMPARE(control<StaticText>(mark)->text(), QString());
    QCOMPARE(field(n::RecommendedEgfr)->text(), QString());
}

void EgfrWindowTest::ckdEpiStandsInAGroupOfItsOwn()
{
    typeAndReturn(false, {u"YEARegfr=70"_s, u"SCegfr=1.2"_s, u"HTegfr=170"_s, u"BWegfr=95"_s});
    QCOMPARE(field(n::GFRckdepi)->text(), u"65.1"_s);
    QCOMPARE(control<StaticText>(n::CkdEpiLabelEgfr)->text(), u"CKD-EPI 2021（参考・海外の式）"_s);
    // Below every row the window labels for doses, the note that says so and the dosing sheet,
    // under headings of its own.
    const auto top = [this](QStringView name) { return control<QWidget>(name)->y(); };
    for (const QStringView above : {n::DosingNoteEgfr, n::CCrAdjustedJaffeEgfr, n::WeightNoteEgfr})
        QVERIFY2(top(n::GFRckdepiBody) > top(above), qPrintable(above.toString()));
    QVERIFY(top(n::CkdEpiBodyHeadEgfr) > top(n::CkdEpiSeparatorEgfr));
    QCOMPARE(control<StaticText>(n::CkdEpiBodyHeadEgfr)->text(), u"mL/min"_s);
    QVERIFY(window->resultRecord().contains(
        u"\nCKD-EPI 2021（参考・海外の式） 65.1 mL/min/1.73 m²\n"_s));
}

void EgfrWindowTest::everyTextIsShownWhole()
{
    // The fullest sheet: every row, the note of the raised creatinine, a warning.
    toggleRoundUpByKeys();
    typeAndReturn(true, {u"YEARegfr=82"_s, u"SCegfr=0.52"_s, u"CysCegfr=1.20"_s, u"HTegfr=152"_s,
                         u"BWegfr=68"_s});
    QCOMPARE(creatinineHeads(), raisedHeads);
    QVERIFY(showsWarnings(control<StaticText>(n::EgfrAlart)));
    verifyShownWhole(everyResultField);
    QVERIFY(roundUpBox()->sizeHint().width() <= roundUpBox()->width());
}

void EgfrWindowTest::warningsAreAsLegibleAsAnError()
{
    typeAndReturn(false, {u"YEARegfr=12"_s, u"SCegfr=0.8"_s});
    QCOMPARE(alert(), u"18歳以上の年齢を入力して下さい"_s);
    const int errorSize = control<StaticText>(n::EgfrAlart)->font().pixelSize();
    // An age over 120, a creatinine in μmol/L, a child's weight.
    typeAndReturn(false, {u"YEARegfr=121"_s, u"SCegfr=25"_s, u"BWegfr=24"_s});
    QCOMPARE(field(n::CCrEgfr)->text(), u"0.3"_s);
    const QStringList warnings{
        u"注意：年齢が120歳を超えています"_s,
        u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）"_s,
        u"注意：体重が25 kg未満です（成人の体重か確認して下さい）"_s};
    clcr::test::verifyWarningsShownWhole(*window, *control<StaticText>(n::EgfrAlart), warnings,
                                         errorSize);
    verifyShownWhole(everyResultField);
    // The window took the room; without them it is its own size again.
    QVERIFY(window->content()->height() > egfrWindowSettings::height);
    QTest::mouseClick(control<QPushButton>(n::EgfrClearButton), Qt::LeftButton);
    QCOMPARE(window->content()->size(),
             QSize(egfrWindowSettings::width, egfrWindowSettings::height));
}

void EgfrWindowTest::aHeightInMetresIsRefused()
{
    // A body no patient has is a slip or metres: nothing is computed from it.
    const int beeps = clcr::test::beepCount();
    typeAndReturn(false, {u"YEARegfr=60"_s, u"SCegfr=0.8"_s, u"HTegfr=1.6"_s, u"BWegfr=60"_s});
    QCOMPARE(alert(), u"身長と体重を確認して下さい"_s);
    QCOMPARE(QApplication::focusWidget(), field(n::HTegfr));
    QCOMPARE(field(n::HTegfr)->selectedText(), u"1.6"_s);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(everyResult(), QStringList(everyResultField.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
}

// Opened while the main window stands in the middle of the screen, where it would open itself,
// it leaves the main window in sight: a dose is matched on what the main window shows, and the
// pharmacist needs both.
void EgfrWindowTest::opensBesideTheMainWindow()
{
    closeWindow();
    QWidget main;
    main.setWindowTitle(u"main"_s);
    QRect mainPlace(QPoint(), QSize(339, 375));
    mainPlace.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    main.setGeometry(mainPlace);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(openWindow());
    const QRect area = window->screen()->availableGeometry();
    const int width = window->frameGeometry().width();
    if (area.right() - main.frameGeometry().right() < width &&
        main.frameGeometry().left() - area.left() < width)
        QSKIP("the screen has no room beside the main window");
    // The frames of a window manager come a moment after the windows.
    QTRY_VERIFY(!main.frameGeometry().intersects(window->frameGeometry()));
    QVERIFY(area.contains(window->frameGeometry()));
}

CLCR_TEST_MAIN(EgfrWindowTest)
#include "tst_egfrwindow.moc"
