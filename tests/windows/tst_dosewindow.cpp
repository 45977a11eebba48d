/*
 * Drives the dose window through real keys, input-method commits and published results, and
 * compares the texts, marks and accessible names it then shows. One dose table, opened once before
 * the first test, and one store of renal results serve the whole process, while each test function
 * gets a new window on both. A test picks a drug by typing, publishes values under the name of the
 * window they would come from, and reads back the marked band, the notes and the record to copy.
 * The store outlives the windows, so it must be emptied before each one opens, or a test would
 * start with the values of the one before.
 */
#include "FictionalDoseTable.h"
#include "FormWindowFixture.h"
#include "TabChain.h"
#include "WidgetTest.h"

#include "controls/PopupMenu.h"
#include "controls/StaticText.h"
#include "windows/CurrentRenalFunction.h"
#include "windows/DoseControlNames.h"
#include "windows/DoseControlTable.h"
#include "windows/DoseTableSession.h"
#include "windows/DoseWindow.h"
#include "windows/Menu.h"

#include <QInputMethodEvent>
#include <QListWidget>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

namespace n = doseControl;

// A static local, so it is built at its first use, in initTestCase(), when the main has already
// set the test's own preferences folder and made the application. At namespace scope it would be
// built before either.
DoseTableSession& sharedTables()
{
    static DoseTableSession tables;
    return tables;
}

// The windows hold on to this same object, so what a test publishes here reaches the window
// already open. It keeps its values when that window closes; init() withdraws them.
CurrentRenalFunction& sharedRenalFunction()
{
    static CurrentRenalFunction renalFunction;
    return renalFunction;
}

// The window as the main window makes it, on the test's own table and results.
class TestDoseWindow : public DoseWindow {
public:
    // The fixture makes its window without arguments, so the two shared objects are bound here.
    TestDoseWindow()
        : DoseWindow(sharedTables(), sharedRenalFunction())
    {
    }
};

// The text must be one that givenRenalValue accepts for a clearance, as its result is dereferenced
// at once.
RenalValue clearance(const QString& text, const QString& derivation, Figure figure)
{
    RenalValue value = *givenRenalValue(DoseBasis::Clearance, text);
    value.derivation = derivation;
    value.figure = figure;
    return value;
}

// What the eGFR window publishes for a patient: two CCr rows and an indexed eGFR.
QList<RenalValue> egfrWindowValues(const QString& actual, const QString& adjusted)
{
    // 47.1 lies in the top band of テストマイシン, 45 and over. It has a label and no derivation, so the
    // popup shows it as "eGFRcreat 47.1 mL/min/1.73m²" with nothing in brackets after it.
    RenalValue indexed = *givenRenalValue(DoseBasis::EgfrIndexed, u"47.1"_s);
    indexed.label = u"eGFRcreat"_s;
    indexed.figure = Figure::EgfrCreatinine;
    return {
        clearance(actual, u"Cockcroft-Gault、実体重、酵素法Cr"_s, Figure::CockcroftGaultMlPerMin),
        clearance(adjusted, u"Cockcroft-Gault、補正体重、Cr 0.6として計算"_s,
                  Figure::CockcroftGaultAdjustedMlPerMin),
        indexed};
}

// Published as the origin of the values. The expected texts below spell the same name out, so the
// two must change together.
const QString egfrWindow = u"推算GFR（日本人）ウィンドウ"_s;

// Types the text a character at a time: ASCII as keys, anything else as a Japanese input method
// commits it.
void type(QWidget* field, const QString& text)
{
    // Goes by UTF-16 unit, which is enough for the characters used here, none of which needs a
    // surrogate pair. "薬a" becomes one commit and one key press.
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
            continue;
        }
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(field, &commit);
    }
}

} // namespace

// The dose window driven as a user drives it: typed keys, the list, a result published and
// withdrawn as the other windows do.
class DoseWindowTest : public QObject, clcr::test::FormWindowFixture<TestDoseWindow> {
    Q_OBJECT

private:
    QTemporaryDir folder;

    QLineEdit* search() { return field(n::SearchFieldDose); }
    QListWidget* list() { return control<QListWidget>(n::DrugListDose); }
    QTableWidget* bands() { return control<QTableWidget>(n::BandTableDose); }
    PopupMenu* values() { return control<PopupMenu>(n::ValuePopupDose); }
    QString text(QStringView name) { return control<StaticText>(name)->caption(); }
    QStringList found();
    // Each band as "mark|range|dose".
    QStringList bandRows();
    // Types the search, then Down and Return into the list: the first drug found is chosen.
    void typeAndChoose(const QString& typed);

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    // Runs after the last cleanup() has closed its window and while the application object still
    // exists.
    void cleanupTestCase() { delete Menu::instance(); }

    void opensWithTheTableInSight();
    void tabFollowsReadingOrder();
    void searchFindsAsYouType_data();
    void searchFindsAsYouType();
    void returnInTheSearchChoosesTheFirstFound();
    void aDrugWithoutAValueOfItsBasis();
    void highlightFollowsTheResult();
    void aValueOnALimit();
    void neverMatchedOnAnotherBasis();
    void anotherValueOfTheSameCalculation();
    void withoutATable();
    void everyControlIsNamedForAScreenReader();
    void everyTextFitsItsBox();
};

void DoseWindowTest::initTestCase()
{
    QVERIFY(folder.isValid());
    const QString path = clcr::test::writeFile(folder.path(), u"試験用投与量表.csv"_s,
                                               clcr::test::fictionalDoseTable());
    // Starts as true, so that the check below passes only if open() itself has set it to false.
    bool rememberFailed = true;
    QVERIFY(!sharedTables().open(path, rememberFailed));
    QVERIFY(!rememberFailed);
}

void DoseWindowTest::init()
{
    // Withdraws under whatever origin the store holds now, since any test may have published last.
    // This comes before the window is made, so that it opens with no value to match.
    sharedRenalFunction().withdraw(sharedRenalFunction().origin());
    QVERIFY(openWindow());
}

void DoseWindowTest::cleanup()
{
    closeWindow();
}

QStringList DoseWindowTest::found()
{
    QStringList names;
    for (int row = 0; row < list()->count(); ++row)
        names << list()->item(row)->text();
    return names;
}

QStringList DoseWindowTest::bandRows()
{
    // QTableWidget gives null for a cell without an item, so the window has to set one in every
    // cell, an empty mark included. With CCr 42.0 the middle row of 試験薬A reads "▶ 該当|30 以上 50
    // 未満|1回250 mg 1日2回".
    QStringList rows;
    for (int row = 0; row < bands()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < bands()->columnCount(); ++column)
            cells << bands()->item(row, column)->text();
        rows << cells.join(u'|');
    }
    return rows;
}

void DoseWindowTest::typeAndChoose(const QString& typed)
{
    // Clears what an earlier search left, so a test can call this more than once.
    search()->setFocus(Qt::TabFocusReason);
    search()->selectAll();
    QTest::keyClick(search(), Qt::Key_Backspace);
    type(search(), typed);
    QTest::keyClick(search(), Qt::Key_Down);
    // A failed check here returns from this helper alone; the calling test runs on, though it is
    // already marked as failed.
    QCOMPARE(QApplication::focusWidget(), list());
    QTest::keyClick(list(), Qt::Key_Return);
}

void DoseWindowTest::opensWithTheTableInSight()
{
    verifyOwnFixedWindow(u"腎機能別投与量"_s,
                         QSize(doseWindowSettings::width, doseWindowSettings::height));
    QCOMPARE(QApplication::focusWidget(), search());
    // The eight rows of the table make three drugs: three rows each for 試験薬A and テストマイシン, two for
    // 試験薬B.
    QCOMPARE(text(n::TableNameDose), u"試験用投与量表.csv（3 薬剤）"_s);
    // The latest of three dates written in three ways: 2024-04-01, 2023/10/1 and 2024年1月15日.
    QCOMPARE(text(n::TableSourceDose),
             u"出典：%1\n最終改訂日：2024-04-01"_s.arg(clcr::test::fictionalSource));
    QCOMPARE(text(n::TableAlertDose), QString());
    QCOMPARE(found(), (QStringList{u"試験薬A"_s, u"テストマイシン"_s, u"試験薬B"_s}));
    QCOMPARE(text(n::DrugNameDose), u"薬剤を選んで下さい"_s);
    QCOMPARE(bands()->rowCount(), 0);
    QVERIFY(window->resultRecord().isEmpty());
}

void DoseWindowTest::tabFollowsReadingOrder()
{
    // A drug has to be chosen before the popup can offer values. Choosing it moves the focus into
    // the list, so the focus is put back on the search field, where the chain starts.
    typeAndChoose(u"薬a"_s);
    // The values to match on take a stop while there are any.
    sharedRenalFunction().publish(egfrWindow, egfrWindowValues(u"42.0"_s, u"55.1"_s));
    search()->setFocus(Qt::TabFocusReason);
    clcr::test::compareTabChain({n::SearchFieldDose.toString(), n::DrugListDose.toString(),
                                 n::ValuePopupDose.toString(), n::BandTableDose.toString(),
                                 n::OpenButtonDose.toString()});
}

void DoseWindowTest::searchFindsAsYouType_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("count");

    // clang-format off
    QTest::newRow("a part of the name")   << u"験薬"_s      << QStringList{u"試験薬A"_s, u"試験薬B"_s} << u"2 件（全 3 薬剤）"_s;
    QTest::newRow("full-width, any case") << u"薬ｂ"_s      << QStringList{u"試験薬B"_s}              << u"1 件（全 3 薬剤）"_s;
    // The names are written in katakana, so hiragana must be folded to it to match: てすと finds テスト.
    QTest::newRow("hiragana")             << u"てすと"_s    << QStringList{u"テストマイシン"_s}       << u"1 件（全 3 薬剤）"_s;
    QTest::newRow("half-width katakana")  << u"ﾏｲｼﾝ"_s      << QStringList{u"テストマイシン"_s}       << u"1 件（全 3 薬剤）"_s;
    QTest::newRow("nothing of it")        << u"ぞ"_s        << QStringList{}                          << u"0 件（全 3 薬剤）"_s;
    // clang-format on
}

void DoseWindowTest::searchFindsAsYouType()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    QFETCH(QString, count);
    // Each character narrows the list at once.
    type(search(), typed);
    // The fetched list hides the method of the same name, hence this->.
    QCOMPARE(this->found(), found);
    QCOMPARE(text(n::FoundCountDose), count);
    // Typing chooses nothing by itself.
    QCOMPARE(text(n::DrugNameDose), u"薬剤を選んで下さい"_s);
    while (!search()->text().isEmpty())
        QTest::keyClick(search(), Qt::Key_Backspace);
    // With the search empty again, the whole table is back in the list.
    QCOMPARE(this->found().size(), 3);
}

void DoseWindowTest::returnInTheSearchChoosesTheFirstFound()
{
    type(search(), u"てすと"_s);
    QTest::keyClick(search(), Qt::Key_Return);
    QCOMPARE(text(n::DrugNameDose), u"テストマイシン"_s);
    QCOMPARE(list()->currentItem()->text(), u"テストマイシン"_s);
    // The drug stays chosen while the search goes on to others.
    QTest::keyClick(search(), Qt::Key_Backspace);
    // No name in the table holds ぞ, so nothing found can stand in for the chosen drug.
    type(search(), u"ぞ"_s);
    QCOMPARE(text(n::DrugNameDose), u"テストマイシン"_s);
}

void DoseWindowTest::aDrugWithoutAValueOfItsBasis()
{
    typeAndChoose(u"薬a"_s);
    QCOMPARE(text(n::DrugNameDose), u"試験薬A"_s);
    QCOMPARE(text(n::DrugBasisDose), u"指標：CCr（Cockcroft-Gault、mL/min）"_s);
    QCOMPARE(text(n::DrugSourceDose),
             u"出典：%1\n改訂日：2024-04-01"_s.arg(clcr::test::fictionalSource));
    // The table file gives these bands from the highest down; the window shows them from the
    // lowest up.
    QCOMPARE(bandRows(),
             (QStringList{u"|30 未満|1回250 mg 1日1回"_s, u"|30 以上 50 未満|1回250 mg 1日2回"_s,
                          u"|50 以上|1回500 mg 1日2回"_s}));
    // The text ends after the advice. The sentence on the last calculation is absent because
    // init() left no calculation to speak of.
    QCOMPARE(
        text(n::MissingDose),
        u"CCr（Cockcroft-Gault、mL/min）の値がありません：Cockcroft ページ、または推算GFR（日本人）"
        u"ウィンドウ（体重と血清Cr値）で計算して下さい。"_s);
    QCOMPARE(text(n::MatchDose), QString());
    QVERIFY(!values()->isEnabled());
    QVERIFY(window->resultRecord().isEmpty());
}

void DoseWindowTest::highlightFollowsTheResult()
{
    typeAndChoose(u"薬a"_s);
    // Set up before the first publish, so that the signal of that change is caught.
    QSignalSpy records(window.get(), &FormWindow::recordChanged);
    sharedRenalFunction().publish(egfrWindow, egfrWindowValues(u"42.0"_s, u"55.1"_s));
    // 42.0 is the first value published and the one matched at first: 30 ≤ 42.0 < 50 marks the
    // middle band. The second, 55.1, would have marked the top one.
    QCOMPARE(bandRows(), (QStringList{u"|30 未満|1回250 mg 1日1回"_s,
                                      u"▶ 該当|30 以上 50 未満|1回250 mg 1日2回"_s,
                                      u"|50 以上|1回500 mg 1日2回"_s}));
    QVERIFY(bands()->item(1, 1)->font().bold());
    QCOMPARE(values()->currentText(), u"CCr 42.0 mL/min（Cockcroft-Gault、実体重、酵素法Cr）"_s);
    // In full below the popup, which may be too narrow for it.
    QVERIFY(text(n::ValueOriginDose).startsWith(values()->currentText() + u'\n'));
    QVERIFY(text(n::ValueOriginDose).endsWith(u"計算元：推算GFR（日本人）ウィンドウ"_s));
    QCOMPARE(text(n::MatchDose), u"該当：30 以上 50 未満 mL/min\n投与量：1回250 mg 1日2回"_s);
    QCOMPARE(text(n::MissingDose), QString());
    QVERIFY(window->resultRecord().contains(
        u"範囲 30 以上 50 未満 mL/min\n投与量 1回250 mg 1日2回\n"_s));
    // Asks for at least one signal and not for a number of them, so the window may announce one
    // change in several steps.
    QVERIFY(!records.isEmpty());

    // The next patient's result takes its place.
    sharedRenalFunction().publish(
        u"Cockcroft ページ"_s,
        {clearance(u"61.7"_s, u"Cockcroft-Gault、体重 60 kg、血清Cr値 1.0 mg/dL"_s,
                   Figure::ClearanceMlPerMin)});
    // 61.7 is over 50, so the mark moves to the last row. value() gives an empty string for a
    // missing row, which fails the comparison instead of stopping the program.
    QCOMPARE(bandRows().value(2), u"▶ 該当|50 以上|1回500 mg 1日2回"_s);
    QVERIFY(text(n::ValueOriginDose).endsWith(u"計算元：Cockcroft ページ"_s));

    // A result outdated or cleared there: no band stays marked, no record stays to copy.
    sharedRenalFunction().withdraw(u"Cockcroft ページ"_s);
    QVERIFY(!bandRows().join(u'\n').contains(u"該当"_s));
    QCOMPARE(text(n::MatchDose), QString());
    QVERIFY(text(n::MissingDose).startsWith(u"CCr（Cockcroft-Gault、mL/min）の値がありません"_s));
    QVERIFY(window->resultRecord().isEmpty());
    QVERIFY(!values()->isEnabled());

    // A later calculation that gives no clearance (a child's eGFR) leaves none of the earlier
    // patient's to match.
    sharedRenalFunction().publish(egfrWindow, egfrWindowValues(u"42.0"_s, u"55.1"_s));
    // Publishing an empty list differs from withdrawing: the earlier values go, but the origin
    // stays known, and the text on the missing value ends by naming it.
    sharedRenalFunction().publish(u"小児eGFR（日本人）ウィンドウ"_s, {});
    QVERIFY(!bandRows().join(u'\n').contains(u"該当"_s));
    QVERIFY(text(n::MissingDose)
                .endsWith(u"最後の計算（小児eGFR（日本人）ウィンドウ）にはこの値がありません。"_s));
    QVERIFY(window->resultRecord().isEmpty());
}

void DoseWindowTest::aValueOnALimit()
{
    typeAndChoose(u"薬a"_s);
    // 50.0 is the upper limit of one band and the lower limit of the next. A band holds its lower
    // limit and not its upper, so the last row is marked. The second value, 30.0, is on a limit
    // too, but it is not the one matched, and the note leaves it out.
    sharedRenalFunction().publish(egfrWindow, egfrWindowValues(u"50.0"_s, u"30.0"_s));
    QCOMPARE(bandRows().value(2), u"▶ 該当|50 以上|1回500 mg 1日2回"_s);
    QCOMPARE(
        text(n::LimitNoteDose),
        u"CCr 50.0 は境界の値 50 です：範囲は下限を含み上限を含まないため「50 以上」に入ります"_s);
    QVERIFY(window->resultRecord().contains(u"\n境界 CCr 50.0 は境界の値 50 です"_s));
}

void DoseWindowTest::neverMatchedOnAnotherBasis()
{
    typeAndChoose(u"てすと"_s);
    // CCr and an indexed eGFR are there; テストマイシン is dosed by the indexed eGFR alone.
    sharedRenalFunction().publish(egfrWindow, egfrWindowValues(u"14.0"_s, u"14.0"_s));
    // A wrong match would show: taken as an eGFR, the CCr of 14.0 would fall under 15, where the
    // dose is 投与しない. Only 47.1 may be offered, and it marks 45 and over.
    QCOMPARE(values()->count(), 1);
    QCOMPARE(values()->currentText(), u"eGFRcreat 47.1 mL/min/1.73m²"_s);
    QCOMPARE(bandRows().value(2), u"▶ 該当|45 以上|通常量"_s);
    // 試験薬B is dosed by an eGFR for the body, which this calculation does not give.
    typeAndChoose(u"薬B"_s);
    // Both 14.0 and 47.1 would fall in the band under 60 of this drug, so a mark here would mean
    // that a value of another basis was used.
    QCOMPARE(values()->count(), 0);
    QVERIFY(!bandRows().join(u'\n').contains(u"該当"_s));
    QCOMPARE(text(n::MissingDose),
             u"eGFR（体表面積未補正、mL/"
             u"min）の値がありません：推算GFR（日本人）ウィンドウ（身長と体重も）で計算"
             u"して下さい。最後の計算（推算GFR（日本人）ウィンドウ）にはこの値がありません。"_s);
}

void DoseWindowTest::anotherValueOfTheSameCalculation()
{
    typeAndChoose(u"薬a"_s);
    sharedRenalFunction().publish(egfrWindow, egfrWindowValues(u"42.0"_s, u"55.1"_s));
    QCOMPARE(values()->count(), 2);
    // The adjusted weight's row, picked with the keys.
    values()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(values(), Qt::Key_Down);
    QCOMPARE(values()->currentText(),
             u"CCr 55.1 mL/min（Cockcroft-Gault、補正体重、Cr 0.6として計算）"_s);
    // 55.1 is in the top band, where the first value, 42.0, would have marked the middle one.
    QCOMPARE(bandRows().value(2), u"▶ 該当|50 以上|1回500 mg 1日2回"_s);
    QVERIFY(window->resultRecord().contains(
        u"CCr 55.1 mL/min（Cockcroft-Gault、補正体重、Cr 0.6として計算）"_s));
    // The same row of the next calculation stays picked.
    sharedRenalFunction().publish(egfrWindow, egfrWindowValues(u"40.0"_s, u"20.0"_s));
    QCOMPARE(values()->currentIndex(), 1);
    // Had the choice gone back to the first row, 40.0 would mark the middle band; the second row's
    // 20.0 marks the lowest.
    QCOMPARE(bandRows().value(0), u"▶ 該当|30 未満|1回250 mg 1日1回"_s);
}

void DoseWindowTest::withoutATable()
{
    // Declared before the window that refers to it, so it is destroyed after it. The shared
    // session already has a table open and cannot serve here.
    DoseTableSession none;
    DoseWindow empty(none, sharedRenalFunction());
    // The fixture's control() looks in its own window, so the controls of this second one, which
    // is never presented, are looked up directly.
    QCOMPARE(RuntimeControlReference<StaticText>(empty, n::TableNameDose)->caption(),
             u"（開かれていません）"_s);
    QCOMPARE(RuntimeControlReference<StaticText>(empty, n::TableAlertDose)->caption(),
             u"ファイル → 投与量表を開く... で病院の投与量表（CSVファイル）を開いて下さい"_s);
    QCOMPARE(RuntimeControlReference<QListWidget>(empty, n::DrugListDose)->count(), 0);
}

void DoseWindowTest::everyControlIsNamedForAScreenReader()
{
    const QHash<QString, QAccessibleInterface*> byName = accessibleByName();
    for (const auto& [name, control] :
         {std::pair{u"薬剤名の検索"_s, n::SearchFieldDose}, std::pair{u"薬剤"_s, n::DrugListDose},
          std::pair{u"照合する値"_s, n::ValuePopupDose},
          std::pair{u"腎機能別の投与量"_s, n::BandTableDose}}) {
        QVERIFY2(byName.value(name), qPrintable(name));
        // Compares the object itself, so a caption that merely bears the same name does not pass
        // for the control. The four are of different classes, so they are fetched as plain
        // widgets; this-> is needed because the loop's variable hides the method.
        QCOMPARE(byName.value(name)->object(), this->control<QWidget>(control));
        QVERIFY(!byName.value(name)->text(QAccessible::Description).isEmpty());
    }
}

void DoseWindowTest::everyTextFitsItsBox()
{
    typeAndChoose(u"てすと"_s);
    // Chosen to fill the window: 15.0 is on a limit, which calls for the note as well, its band
    // from 15 to under 45 has a dose of two lines, and the derivation is long.
    RenalValue indexed = *givenRenalValue(DoseBasis::EgfrIndexed, u"15.0"_s);
    indexed.derivation = u"日本腎臓学会の推算式、血清Cr値 2.95 mg/dL（酵素法）"_s;
    sharedRenalFunction().publish(egfrWindow, {indexed});
    // No field names are passed, as the results here stand in labels and the table; the labels are
    // checked in any case.
    verifyShownWhole({});
}

CLCR_TEST_MAIN(DoseWindowTest)
#include "tst_dosewindow.moc"
