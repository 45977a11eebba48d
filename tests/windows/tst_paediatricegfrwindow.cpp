/*
 * Drives the paediatric eGFR window with synthetic keys and clicks, then compares its fields,
 * alert line and result record with expected texts. Qt Test runs init before and cleanup after
 * each test function and each data row, so every case has its own opening and closing of the
 * window. Most cases go through typeAndReturn and read the figures back with results(), relying on
 * lists that match by position: entryFields with entryNames, resultFields with resultNames and
 * with the expected rows. Expected figures are literals, while the messages of failedChecks are
 * asked of paediatricEgfrForm, so window and form are held to the same wording.
 */
#include "BeepCount.h"
#include "FormChecks.h"
#include "FormWindowFixture.h"
#include "LegibleWarnings.h"
#include "TabChain.h"
#include "WidgetTest.h"

#include "controls/AlertLine.h"
#include "controls/StaticText.h"
#include "windows/EgfrWindow.h"
#include "windows/Menu.h"
#include "windows/PaediatricEgfrControlNames.h"
#include "windows/PaediatricEgfrControlTable.h"
#include "windows/PaediatricEgfrWindow.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

namespace n = paediatricEgfrControl;

// "name=text" pairs, typed in this order.
using Typed = QStringList;

// The order is a rule: everyFigureHasItsField casts each index to a PaediatricEgfrEntry, and
// failedChecks hands the texts to the form by position. Moving a field here without its enumerator
// would put a figure under the wrong entry.
const QStringList entryFields{
    n::YEARkegfr.toString(), n::MONTHkegfr.toString(), n::HTkegfr.toString(), n::SCkegfr.toString(),
    n::CysCkegfr.toString(), n::B2MGkegfr.toString(),  n::BWkegfr.toString()};

// The results in the order of the expected texts of a row.
const QStringList resultFields{n::REFCRkegfr.toString(),      n::GFRcreatKegfr.toString(),
                               n::GFRcysKegfr.toString(),     n::GFRb2mgKegfr.toString(),
                               n::BSAkegfr.toString(),        n::GFRcreatBodyKegfr.toString(),
                               n::GFRcysBodyKegfr.toString(), n::GFRb2mgBodyKegfr.toString()};

// What a screen reader calls each field.
const QStringList entryNames{u"年齢"_s,     u"月"_s,          u"身長"_s,
                             u"血清Cr値"_s, u"シスタチンC"_s, u"β2ミクログロブリン"_s,
                             u"体重"_s};
// Paired by position with resultFields, so a result added there needs its name at the same place
// here.
const QStringList resultNames{u"基準Cr値"_s,         u"eGFRcreat"_s,        u"eGFRcys"_s,
                              u"eGFRβ2MG"_s,         u"体表面積"_s,         u"eGFRcreat (mL/min)"_s,
                              u"eGFRcys (mL/min)"_s, u"eGFRβ2MG (mL/min)"_s};

// A boy with every entry: the worked 10 years, 140 cm, 33 kg, Cr 0.50, with CysC and β2MG.
const Typed everyEntry{u"YEARkegfr=10"_s,  u"MONTHkegfr=3"_s,  u"HTkegfr=140"_s, u"SCkegfr=0.50"_s,
                       u"CysCkegfr=1.0"_s, u"B2MGkegfr=1.6"_s, u"BWkegfr=33"_s};
// The last three are the eGFR figures times body surface area / 1.73, with the area unrounded:
// 102.8 × 1.14 / 1.73 gives only 67.7, while 67.9 is expected. Rounding the area before
// multiplying would fail this row.
const QStringList everyResult{u"0.45"_s, u"102.8"_s, u"96.3"_s, u"102.3"_s,
                              u"1.14"_s, u"67.9"_s,  u"63.6"_s, u"67.5"_s};

} // namespace

// The paediatric eGFR window driven as a user drives it: typed keys, clicks, Return.
class PaediatricEgfrWindowTest : public QObject,
                                 clcr::test::FormWindowFixture<PaediatricEgfrWindow> {
    Q_OBJECT

private:
    StaticText* alertLine() { return control<StaticText>(n::KegfrAlart); }
    // Returns the texts as one list, so that a single comparison covers every result, the blank
    // ones included. A null QString and an empty one compare equal, so either stands for a field
    // that shows nothing.
    QStringList results() { return texts(resultFields); }
    // Clicks the sex, types each entry over what its field held, and presses Return in the last.
    void typeAndReturn(bool girl, const Typed& typed);

private Q_SLOTS:
    void init();
    void cleanup();
    // Runs once, after the cleanup of the last case, so the shared Menu is deleted when no further
    // case can need it.
    void cleanupTestCase() { delete Menu::instance(); }

    void anOrdinaryFixedWindow();
    void tabFollowsReadingOrder();
    // Qt Test finds the rows of a test by the suffix _data, so a test and its data function must
    // be renamed together.
    void calculations_data();
    void calculations();
    void failedChecks_data();
    void failedChecks();
    void everyFigureHasItsField();
    void editingTakesTheResultsAway_data();
    void editingTakesTheResultsAway();
    void warningsStandBesideTheResults();
    void recordIsOfTheCalculationShown();
    void clearEmptiesEverythingAndTheSex();
    void calculatingWithoutASexFails();
    void closingForgetsThePatient();
    void warningsAreAsLegibleAsAnError();
    void endStageShowsWhatIsPossible();
    void everyEntryAndResultIsNamedForAScreenReader();
    void alertIsRedAndNotesAreBlue();
    void everyTextFitsItsBox();
    void opensBesideTheAdultWindow();
};

// A failure here makes Qt Test skip the case, so no test body works on a window that did not open.
void PaediatricEgfrWindowTest::init()
{
    QVERIFY(openWindow());
}

void PaediatricEgfrWindowTest::cleanup()
{
    closeWindow();
}

// Fields not named in typed keep their contents, so a second call builds on the first:
// warningsStandBesideTheResults corrects only the creatinine and still has its age and height. A
// test that needs blank fields must clear them itself.
void PaediatricEgfrWindowTest::typeAndReturn(bool girl, const Typed& typed)
{
    clickTypeAndReturn(girl ? n::GirlButtonKegfr : n::BoyButtonKegfr, typed, n::YEARkegfr);
}

void PaediatricEgfrWindowTest::anOrdinaryFixedWindow()
{
    verifyOwnFixedWindow(u"小児eGFR（日本人）"_s, QSize(paediatricEgfrWindowSettings::width,
                                                        paediatricEgfrWindowSettings::height));
    // Opened, it takes the focus in its first field.
    QCOMPARE(QApplication::focusWidget(), field(n::YEARkegfr));
    // No sex is taken for granted.
    QVERIFY(!control<QRadioButton>(n::BoyButtonKegfr)->isChecked());
    QVERIFY(!control<QRadioButton>(n::GirlButtonKegfr)->isChecked());
    // Each field shows its word while it is empty, and holds nothing of it.
    for (const QString& name : entryFields) {
        QCOMPARE(field(name)->text(), QString());
        QVERIFY(!field(name)->placeholderText().isEmpty());
    }
    // The blank list takes its length from resultFields, so a result added there is expected empty
    // here too, and in the other tests that compare in this way.
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QCOMPARE(alertLine()->text(), QString());
}

// Runs on a freshly opened window, with no sex chosen. The boy's button stands for the pair; the
// girl's is reached from it with an arrow key, as calculatingWithoutASexFails does.
void PaediatricEgfrWindowTest::tabFollowsReadingOrder()
{
    // Top to bottom, left to right: years and months, the sex as one stop, the entries, then the
    // buttons; the results take none.
    const QStringList stops{n::YEARkegfr.toString(),       n::MONTHkegfr.toString(),
                            n::BoyButtonKegfr.toString(),  n::HTkegfr.toString(),
                            n::SCkegfr.toString(),         n::CysCkegfr.toString(),
                            n::B2MGkegfr.toString(),       n::BWkegfr.toString(),
                            n::KegfrCalcButton.toString(), n::KegfrClearButton.toString()};
    clcr::test::compareTabChain(stops);
}

// Each row types only what its case needs, and each {} in the expected list holds the place of a
// result that must stay blank. The first two rows differ in the weight alone, which adds the body
// surface area and the creatinine figure in mL/min.
void PaediatricEgfrWindowTest::calculations_data()
{
    QTest::addColumn<bool>("girl");
    QTest::addColumn<Typed>("typed");
    // 基準Cr値, eGFRcreat, eGFRcys, eGFRβ2MG, 体表面積, and the three in mL/min.
    QTest::addColumn<QStringList>("expected");

    using L = QStringList;
    QTest::newRow("boy 10 y, 140 cm, Cr 0.50")
        << false << Typed{u"YEARkegfr=10"_s, u"HTkegfr=140"_s, u"SCkegfr=0.50"_s}
        << L{u"0.45"_s, u"102.8"_s, {}, {}, {}, {}, {}, {}};
    QTest::newRow("boy 10 y, 140 cm, 33 kg, Cr 0.50")
        << false << Typed{u"YEARkegfr=10"_s, u"HTkegfr=140"_s, u"SCkegfr=0.50"_s, u"BWkegfr=33"_s}
        << L{u"0.45"_s, u"102.8"_s, {}, {}, u"1.14"_s, u"67.9"_s, {}, {}};
    // A typed 0 in the months is a valid entry as long as the years are not 0 as well;
    // failedChecks_data has the pair that is refused.
    QTest::newRow("boy 1 y 0 m, 75 cm, Cr 0.25")
        << false << Typed{u"YEARkegfr=1"_s, u"MONTHkegfr=0"_s, u"HTkegfr=75"_s, u"SCkegfr=0.25"_s}
        << L{u"0.22"_s, u"90.9"_s, {}, {}, {}, {}, {}, {}};
    // Cystatin C needs no height, and without a creatinine the reference creatinine stays blank
    // too.
    QTest::newRow("boy 10 y, cystatin C 1.5")
        << false << Typed{u"YEARkegfr=10"_s, u"CysCkegfr=1.5"_s}
        << L{{}, {}, u"61.6"_s, {}, {}, {}, {}, {}};
    QTest::newRow("girl 10 y, β2-microglobulin 3.0")
        << true << Typed{u"YEARkegfr=10"_s, u"B2MGkegfr=3.0"_s}
        << L{{}, {}, {}, u"58.8"_s, {}, {}, {}, {}};
    // Under one year the age rests on the months alone. The area is again unrounded: 110.9 × 0.34
    // / 1.73 would give 21.8, not 21.7.
    QTest::newRow("girl 6 m, 65 cm, 7 kg, Cr 0.20")
        << true
        << Typed{u"YEARkegfr=0"_s, u"MONTHkegfr=6"_s, u"HTkegfr=65"_s, u"SCkegfr=0.20"_s,
                 u"BWkegfr=7"_s}
        << L{u"0.23"_s, u"110.9"_s, {}, {}, u"0.34"_s, u"21.7"_s, {}, {}};
    // The 3 months leave the creatinine figures as they are at 10 years flat, 0.45 and 102.8.
    // Other tests use this same pair of lists as their calculation that works.
    QTest::newRow("boy 10 y 3 m, every entry") << false << everyEntry << everyResult;
}

void PaediatricEgfrWindowTest::calculations()
{
    QFETCH(bool, girl);
    QFETCH(Typed, typed);
    QFETCH(QStringList, expected);
    // The count runs on across cases, so it is compared with its value before the typing and not
    // with 0.
    const int beeps = clcr::test::beepCount();
    typeAndReturn(girl, typed);
    // An empty alert line means no warning either, so a row whose values call for one does not
    // belong in this table.
    QCOMPARE(alertLine()->text(), QString());
    QCOMPARE(results(), expected);
    QCOMPARE(clcr::test::beepCount(), beeps);
    // Even a single marker is enough for a record.
    QVERIFY(!window->resultRecord().isEmpty());
}

void PaediatricEgfrWindowTest::failedChecks_data()
{
    // Each row gives the entries and the field that must have the focus after the failed check.
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("focus");

    const QString years = n::YEARkegfr.toString();
    // What a numeric field lets through: a lone point or sign, 0, a value below 0, a fraction.
    // clang-format off
    QTest::newRow("everything empty")        << Typed{} << years;
    // The age rows carry a valid cystatin C, so that the age is the only fault and the missing
    // marker cannot be what fails.
    QTest::newRow("years a fraction")        << Typed{u"YEARkegfr=10.5"_s, u"CysCkegfr=1.0"_s} << years;
    QTest::newRow("years below 0")           << Typed{u"YEARkegfr=-1"_s, u"CysCkegfr=1.0"_s} << years;
    // Months run from 0 to 11; a twelfth belongs in the years. The focus goes to the months
    // although the years are typed first.
    QTest::newRow("months 12")               << Typed{u"YEARkegfr=1"_s, u"MONTHkegfr=12"_s, u"CysCkegfr=1.0"_s} << n::MONTHkegfr.toString();
    // Each 0 is allowed beside a number above 0 in the other field, but together they fall below
    // the lowest age of one month, and the focus goes to the years.
    QTest::newRow("0 years 0 months")        << Typed{u"YEARkegfr=0"_s, u"MONTHkegfr=0"_s, u"CysCkegfr=1.0"_s} << years;
    QTest::newRow("19 years")                << Typed{u"YEARkegfr=19"_s, u"CysCkegfr=1.0"_s} << years;
    // Height is not a marker. With all three markers blank the focus goes to the first of them,
    // creatinine.
    QTest::newRow("no marker")               << Typed{u"YEARkegfr=10"_s, u"HTkegfr=140"_s} << n::SCkegfr.toString();
    QTest::newRow("creatinine a lone point") << Typed{u"YEARkegfr=10"_s, u"HTkegfr=140"_s, u"SCkegfr=."_s} << n::SCkegfr.toString();
    QTest::newRow("cystatin C 0")            << Typed{u"YEARkegfr=10"_s, u"CysCkegfr=0"_s} << n::CysCkegfr.toString();
    // Taken as blank, the lone minus would leave no marker and send the focus to creatinine, as in
    // the row without one. The focus on its own field shows that it is judged as a faulty entry.
    QTest::newRow("β2-microglobulin a lone minus") << Typed{u"YEARkegfr=10"_s, u"B2MGkegfr=-"_s} << n::B2MGkegfr.toString();
    // Height may be left out until something depends on it: here the creatinine does, and in the
    // next row the weight, though cystatin C alone would have been enough to calculate.
    QTest::newRow("creatinine without height") << Typed{u"YEARkegfr=10"_s, u"SCkegfr=0.5"_s} << n::HTkegfr.toString();
    QTest::newRow("weight without height")   << Typed{u"YEARkegfr=10"_s, u"CysCkegfr=1.0"_s, u"BWkegfr=33"_s} << n::HTkegfr.toString();
    QTest::newRow("height 0")                << Typed{u"YEARkegfr=10"_s, u"HTkegfr=0"_s, u"SCkegfr=0.5"_s} << n::HTkegfr.toString();
    QTest::newRow("weight 0")                << Typed{u"YEARkegfr=10"_s, u"HTkegfr=140"_s, u"SCkegfr=0.5"_s, u"BWkegfr=0"_s} << n::BWkegfr.toString();
    // Both cystatin C results in calculations_data fit 104.1 / CysC − 7.8, which at 14 gives about
    // −0.4. As the only marker it leaves nothing to show, so the check fails; beside a usable
    // creatinine it is only a warning, as in endStageShowsWhatIsPossible.
    QTest::newRow("cystatin C 14: eGFRcys below 0") << Typed{u"YEARkegfr=10"_s, u"CysCkegfr=14"_s} << n::CysCkegfr.toString();
    // clang-format on
}

void PaediatricEgfrWindowTest::failedChecks()
{
    QFETCH(Typed, typed);
    QFETCH(QString, focus);

    // A calculation that worked first: a failed check shows none of its results.
    typeAndReturn(false, everyEntry);
    // Without results on show first, finding the fields blank at the end would prove nothing.
    QCOMPARE(results(), everyResult);
    // typeAndReturn overwrites only the fields it is given, so what is left of everyEntry would
    // fill the gaps a row relies on, such as the missing height.
    for (const QString& name : entryFields)
        field(name)->clear();

    // Taken after the calculation that worked, so the difference of 1 belongs to the failed check
    // alone.
    const int beeps = clcr::test::beepCount();
    typeAndReturn(false, typed);
    // The window shows what its form says of the entries it shows, typed as a boy's.
    PaediatricEgfrEntries boy;
    // The sex is no text field, so texts() does not bring it; it has to match the false passed to
    // typeAndReturn.
    boy.sex = Sex::Male;
    const QString message = clcr::test::messageOf(paediatricEgfrForm, texts(entryFields), boy);
    // If the form found no fault, its empty message would match an empty alert line and the row
    // would pass without testing anything.
    QVERIFY(!message.isEmpty());
    QCOMPARE(alertLine()->text(), message);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    // The whole entry is selected, so the next key typed replaces it. For an empty field both
    // texts are empty and the comparison still holds.
    QCOMPARE(field(focus)->selectedText(), field(focus)->text());
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
}

void PaediatricEgfrWindowTest::everyFigureHasItsField()
{
    typeAndReturn(false, everyEntry);
    PaediatricEgfrEntries entries;
    // Read back from the window and not from everyEntry, so the form judges exactly what the
    // fields hold.
    for (qsizetype i = 0; i < entryFields.size(); ++i)
        entries[PaediatricEgfrEntry(i)] = field(entryFields[i])->text();
    entries.sex = Sex::Male;
    verifyFieldsShowTheForm(paediatricEgfrForm, paediatricEgfrWindowControls(), entries);
}

void PaediatricEgfrWindowTest::editingTakesTheResultsAway_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a digit of the months") << n::MONTHkegfr.toString();
    QTest::newRow("a digit of β2-microglobulin") << n::B2MGkegfr.toString();
    QTest::newRow("the sex") << n::GirlButtonKegfr.toString();
}

// No Return follows the edit: the change itself must take away both the figures and the record, or
// they would stand beside entries they were not calculated from.
void PaediatricEgfrWindowTest::editingTakesTheResultsAway()
{
    QFETCH(QString, edit);
    typeAndReturn(false, everyEntry);
    QCOMPARE(results(), everyResult);
    QVERIFY(!window->resultRecord().isEmpty());
    // Created after the calculation, so it counts only the signals that the edit causes.
    QSignalSpy recordChanged(window.get(), &FormWindow::recordChanged);
    // The calculation was a boy's, so clicking the girl is a real change; clicking the button
    // already checked would change nothing.
    if (edit == n::GirlButtonKegfr) {
        QTest::mouseClick(control<QRadioButton>(edit), Qt::LeftButton);
    } else {
        field(edit)->setFocus();
        QTest::keyClick(field(edit), Qt::Key_5);
    }
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QVERIFY(window->resultRecord().isEmpty());
    // At least one signal is asked for, not an exact number, since one edit may report more than
    // once.
    QVERIFY(!recordChanged.isEmpty());
}

void PaediatricEgfrWindowTest::warningsStandBesideTheResults()
{
    // A creatinine typed in μmol/L.
    typeAndReturn(false, {u"YEARkegfr=10"_s, u"HTkegfr=140"_s, u"SCkegfr=44"_s});
    const QString warning =
        u"注意：血清Cr値が5 mg/dLを超えています（μmol/Lの値ではありませんか）"_s;
    // 44 μmol/L is about 0.50 mg/dL. Read as mg/dL it gives 4.1 where 102.8 was meant, and the
    // window still calculates, with a warning in place of an error.
    QCOMPARE(field(n::GFRcreatKegfr)->text(), u"4.1"_s);
    QCOMPARE(alertLine()->caption(), warning);
    QCOMPARE(alertLine()->palette().color(QPalette::WindowText), QColor::fromRgb(warningOrange));
    // The line breaks on both sides show that the warning has a line of its own inside the record,
    // neither first nor last.
    QVERIFY(window->resultRecord().contains(u'\n' + warning + u'\n'));
    // A successful calculation without warnings empties the line.
    typeAndReturn(false, {u"SCkegfr=0.50"_s});
    // Only the creatinine was typed again; 10 years and 140 cm are still in their fields, hence
    // the figure of the first row in calculations_data.
    QCOMPARE(field(n::GFRcreatKegfr)->text(), u"102.8"_s);
    QCOMPARE(alertLine()->text(), QString());
}

void PaediatricEgfrWindowTest::recordIsOfTheCalculationShown()
{
    typeAndReturn(true, {u"YEARkegfr=8"_s, u"MONTHkegfr=6"_s, u"HTkegfr=128"_s, u"SCkegfr=0.40"_s});
    const QStringList record = window->resultRecord().split(u'\n');
    // value() gives an empty text past the end of the list, so a record that is too short fails
    // the comparison instead of stopping the program.
    QCOMPARE(record.value(0), u"小児eGFR（日本人）"_s);
    // The creatinine stands as it was typed, 0.40 with its last zero.
    QCOMPARE(record.value(1),
             u"年齢 8 歳 6 か月、性別 女児、身長 128 cm、血清Cr値 (酵素法) 0.40 mg/dL"_s);
    QCOMPARE(record.value(2), u"基準Cr値 0.39 mg/dL"_s);
    QCOMPARE(record.value(3), u"eGFRcreat 109.2 mL/min/1.73 m²"_s);
    // Only this fragment is fixed, so the rest of the line can be reworded without touching the
    // test.
    QVERIFY(record.value(4).contains(u"CLcr"_s));
}

void PaediatricEgfrWindowTest::clearEmptiesEverythingAndTheSex()
{
    typeAndReturn(true, {u"YEARkegfr=10"_s, u"B2MGkegfr=3.0"_s});
    QCOMPARE(field(n::GFRb2mgKegfr)->text(), u"58.8"_s);
    // The impossible month puts a message on the alert line, so that the button has one to remove;
    // the years and β2-microglobulin are still filled in from the first call.
    typeAndReturn(true, {u"MONTHkegfr=12"_s});
    QCOMPARE(alertLine()->text(), u"月を正しく入力して下さい"_s);

    QTest::mouseClick(control<QPushButton>(n::KegfrClearButton), Qt::LeftButton);
    for (const QString& name : entryFields)
        QCOMPARE(field(name)->text(), QString());
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QCOMPARE(alertLine()->text(), QString());
    QVERIFY(window->resultRecord().isEmpty());
    // The next child's sex is chosen anew.
    QVERIFY(!control<QRadioButton>(n::BoyButtonKegfr)->isChecked());
    QVERIFY(!control<QRadioButton>(n::GirlButtonKegfr)->isChecked());
}

// Types into the fields directly, because typeAndReturn always clicks a sex first.
void PaediatricEgfrWindowTest::calculatingWithoutASexFails()
{
    const int beeps = clcr::test::beepCount();
    QTest::keyClicks(field(n::YEARkegfr), u"8"_s);
    QTest::keyClicks(field(n::HTkegfr), u"128"_s);
    QTest::keyClicks(field(n::SCkegfr), u"0.40"_s);
    QTest::keyClick(field(n::SCkegfr), Qt::Key_Return);
    QCOMPARE(alertLine()->text(), u"性別を選択して下さい"_s);
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    // The focus is on the sex buttons; the girl chosen by keys, the girls' reference creatinine.
    auto* boy = control<QRadioButton>(n::BoyButtonKegfr);
    QCOMPARE(QApplication::focusWidget(), boy);
    QTest::keyClick(boy, Qt::Key_Right);
    auto* girl = control<QRadioButton>(n::GirlButtonKegfr);
    // Space checks the button that receives it, whatever the arrow key did beyond moving the
    // focus.
    QTest::keyClick(girl, Qt::Key_Space);
    QVERIFY(girl->isChecked());
    // Return on a sex button calculates just as it does in a field, so the keyboard is enough from
    // here on.
    QTest::keyClick(girl, Qt::Key_Return);
    // The same figure as for 8 years 6 months in recordIsOfTheCalculationShown: at equal height
    // and creatinine, these months do not change it.
    QCOMPARE(field(n::GFRcreatKegfr)->text(), u"109.2"_s);
}

void PaediatricEgfrWindowTest::closingForgetsThePatient()
{
    // The very low creatinine calls for a warning, so the closing has a message, results and a
    // record to forget.
    typeAndReturn(true, {u"YEARkegfr=17"_s, u"HTkegfr=160"_s, u"SCkegfr=0.05"_s});
    QVERIFY(showsWarnings(alertLine()));
    QVERIFY(!window->resultRecord().isEmpty());
    // A QPointer turns null when its object is deleted. Closing must only hide the window, as the
    // same object is presented again below.
    const QPointer<PaediatricEgfrWindow> alive = window.get();
    QVERIFY(window->close());
    QVERIFY(alive);
    // Checked before the window is presented again, so the record must go at the closing and not
    // at the next opening.
    QVERIFY(window->resultRecord().isEmpty());
    window->present();
    // QApplication::focusWidget() needs an active window, so the focus check below has to wait for
    // it.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    for (const QString& name : entryFields)
        QCOMPARE(field(name)->text(), QString());
    QCOMPARE(results(), QStringList(resultFields.size(), QString()));
    QCOMPARE(alertLine()->text(), QString());
    QVERIFY(!showsWarnings(alertLine()));
    QVERIFY(!control<QRadioButton>(n::BoyButtonKegfr)->isChecked());
    QVERIFY(!control<QRadioButton>(n::GirlButtonKegfr)->isChecked());
    QCOMPARE(QApplication::focusWidget(), field(n::YEARkegfr));
    // Warnings can make the content taller, as warningsAreAsLegibleAsAnError shows; the reopened
    // window must be back at its set size.
    QCOMPARE(window->content()->size(),
             QSize(paediatricEgfrWindowSettings::width, paediatricEgfrWindowSettings::height));
}

void PaediatricEgfrWindowTest::endStageShowsWhatIsPossible()
{
    // By the fit noted at the cystatin C of 14, 20 gives about −2.6. The creatinine result stands
    // all the same, and only the two cystatin C figures are replaced by words.
    typeAndReturn(false, {u"YEARkegfr=10"_s, u"HTkegfr=140"_s, u"SCkegfr=0.50"_s, u"CysCkegfr=20"_s,
                          u"BWkegfr=33"_s});
    QCOMPARE(field(n::GFRcreatKegfr)->text(), u"102.8"_s);
    QCOMPARE(field(n::GFRcysKegfr)->text(), u"算出不能"_s);
    QCOMPARE(field(n::GFRcysBodyKegfr)->text(), u"算出不能"_s);
    QCOMPARE(alertLine()->text(),
             u"注意：シスタチンCが10 mg/Lを超えています\n"
             u"注意：eGFRcysが算出できない低値です（シスタチンCの値を確認して下さい）"_s);
    // The words take the place of the number and its unit together.
    QVERIFY(window->resultRecord().contains(u"\neGFRcys 算出不能\n"_s));
}

void PaediatricEgfrWindowTest::warningsAreAsLegibleAsAnError()
{
    typeAndReturn(true, {u"YEARkegfr=25"_s});
    QCOMPARE(alertLine()->text(), u"1か月から18歳までの年齢を入力して下さい"_s);
    // Read while the error is on show, since the next calculation puts the warnings on the same
    // line.
    const int errorSize = alertLine()->font().pixelSize();
    // A tall girl, a creatinine and a β2-microglobulin in other units.
    typeAndReturn(true, {u"YEARkegfr=17"_s, u"HTkegfr=180"_s, u"SCkegfr=6"_s, u"B2MGkegfr=25"_s});
    // Each value lies just past its limit, 6 over 5 mg/dL, 180 over 173 cm and 25 over 20 mg/L,
    // yet none of them stops the calculation.
    QVERIFY(!field(n::GFRcreatKegfr)->text().isEmpty());
    const QStringList warnings{
        u"注意：血清Cr値が5 mg/dLを超えています（μmol/Lの値ではありませんか）"_s,
        u"注意：身長が173 cmを超えています（女児の基準Cr値の式の範囲外です）"_s,
        u"注意：β2ミクログロブリンが0.5〜20 mg/Lの範囲にありません（単位と血清の値か確認して下さい）"_s};
    clcr::test::verifyWarningsShownWhole(*window, *alertLine(), warnings, errorSize);
    verifyShownWhole(resultFields);
    // Three warnings do not fit the set height, so the window grows instead of shrinking or
    // cutting the text.
    QVERIFY(window->content()->height() > paediatricEgfrWindowSettings::height);
}

void PaediatricEgfrWindowTest::everyEntryAndResultIsNamedForAScreenReader()
{
    typeAndReturn(false, everyEntry);
    const QHash<QString, QAccessibleInterface*> byName = accessibleByName();
    verifyNamedFields(entryNames, entryFields, false);
    verifyNamedFields(resultNames, resultFields, true);
    for (const QString& sex : {u"男児"_s, u"女児"_s}) {
        // value() gives a null pointer for an unknown name, so this check must come before role()
        // is called on the next line.
        QVERIFY2(byName.value(sex), qPrintable(sex));
        QCOMPARE(byName.value(sex)->role(), QAccessible::RadioButton);
    }
    for (const QString& button : {u"計算"_s, u"クリア"_s}) {
        QVERIFY2(byName.value(button), qPrintable(button));
        QCOMPARE(byName.value(button)->role(), QAccessible::Button);
    }
}

void PaediatricEgfrWindowTest::alertIsRedAndNotesAreBlue()
{
    typeAndReturn(false, {u"YEARkegfr=25"_s});
    QCOMPARE(alertLine()->text(), u"1か月から18歳までの年齢を入力して下さい"_s);
    QCOMPARE(alertLine()->palette().color(QPalette::WindowText), QColor::fromRgb(alertRed));
    for (const QStringView note : {n::ScNoteKegfr, n::EntryNoteKegfr, n::ResultNoteKegfr})
        QCOMPARE(control<StaticText>(note)->palette().color(QPalette::WindowText),
                 QColor::fromRgb(0x11, 0x45, 0xFF));
    QVERIFY(control<StaticText>(n::ResultNoteKegfr)->text().contains(u"体表面積未補正"_s));
    QVERIFY(control<QPushButton>(n::KegfrCalcButton)->isDefault());
}

void PaediatricEgfrWindowTest::everyTextFitsItsBox()
{
    // The fullest window: every result and a warning.
    typeAndReturn(true, {u"YEARkegfr=10"_s, u"MONTHkegfr=11"_s, u"HTkegfr=140"_s, u"SCkegfr=0.05"_s,
                         u"CysCkegfr=0.5"_s, u"B2MGkegfr=0.5"_s, u"BWkegfr=33"_s});
    // Makes sure that the values really bring up a warning; without it the window would not be at
    // its fullest.
    QVERIFY(showsWarnings(alertLine()));
    verifyShownWhole(resultFields);
    // Each in the size its row gives, none set smaller to fit.
    for (const ControlRow& row : paediatricEgfrWindowControls()) {
        // Static texts with an empty row text are left out; for the others fontSize is compared as
        // a pixel size.
        if (row.kind == ControlKind::StaticText && !row.text.isEmpty())
            QCOMPARE(control<StaticText>(row.name)->font().pixelSize(), row.fontSize);
    }
}

// Opened while the adult window is on show, as Ctrl+E and then Ctrl+Shift+E open them, it does
// not cover it, with a window manager and without one: beside it where the screen has room
// there, otherwise offset down and to the right, so that the adult window's title bar and left
// edge stay in sight.
void PaediatricEgfrWindowTest::opensBesideTheAdultWindow()
{
    // init has already opened the window. It has to be opened again after the adult one, because
    // its place depends on what is on show at that moment.
    closeWindow();
    EgfrWindow adult;
    adult.present();
    QVERIFY(QTest::qWaitForWindowExposed(&adult));
    QVERIFY(openWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The available geometry leaves out task bars and the like, so "room" here means usable
    // screen.
    const QRect area = window->screen()->availableGeometry();
    const QRect first = adult.frameGeometry();
    const int width = window->frameGeometry().width();
    const auto where = [&] {
        return (u"adult at %1,%2, paediatric at %3,%4 on %5 x %6"_s.arg(first.x())
                    .arg(first.y())
                    .arg(window->frameGeometry().x())
                    .arg(window->frameGeometry().y())
                    .arg(area.width())
                    .arg(area.height()))
            .toUtf8();
    };
    // QRect::right() is the last column inside, so each difference is the number of free columns.
    // On an area from 0 to 1919 with the adult frame from 100 to 899, 1020 are free on the right
    // and 100 on the left, and a frame up to 1020 wide must stand beside it.
    if (area.right() - first.right() >= width || first.left() - area.left() >= width) {
        // The frames of a window manager come a moment after the windows.
        QTRY_VERIFY2(!adult.frameGeometry().intersects(window->frameGeometry()),
                     where().constData());
    } else {
        const QPoint offset = window->frameGeometry().topLeft() - first.topLeft();
        QVERIFY2(offset.x() >= 20 && offset.y() >= 20, where().constData());
    }
    // Holds for both placements: neither may push the window over the edge of the screen.
    QVERIFY2(area.contains(window->frameGeometry()), where().constData());
}

// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it,
// below.
CLCR_TEST_MAIN(PaediatricEgfrWindowTest)
#include "tst_paediatricegfrwindow.moc"
