/*
 * Checks the window that works out a measured creatinine clearance from a timed urine collection,
 * by typing into its fields and comparing what it then shows. init() opens the window for each
 * test or data row and cleanup() closes it. Apart from the checks of the window as opened and of
 * its tab order, the tests go through typeAndReturn(), which fills fields from "name=text" pairs
 * and presses Return to calculate. They then read the results, the alert line and the result
 * record. The lists at the top are matched by position, so a change of order in one has to be
 * carried into the others.
 */
#include "BeepCount.h"
#include "FormChecks.h"
#include "FormWindowFixture.h"
#include "LegibleWarnings.h"
#include "TabChain.h"
#include "WidgetTest.h"

#include "controls/AlertLine.h"
#include "controls/StaticText.h"
#include "windows/MeasuredClearanceControlNames.h"
#include "windows/MeasuredClearanceControlTable.h"
#include "windows/MeasuredClearanceWindow.h"
#include "windows/Menu.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

namespace n = measuredClearanceControl;

// "name=text" pairs, typed in this order.
using Typed = QStringList;

// The order counts in four ways: it is the Tab order, the order of entryNames, the order of the
// expected entry texts, and the numbering of MeasuredClearanceEntry, to which shownEntries() casts
// the index.
const QStringList entryFields{n::UCRccr.toString(), n::UVccr.toString(), n::HOURSccr.toString(),
                              n::SCccr.toString(),  n::HTccr.toString(), n::BWccr.toString()};

// The results in the order of the expected texts of a row.
const QStringList resultFields{n::CCRccr.toString(),    n::BSAccr.toString(),
                               n::CCR173ccr.toString(), n::GFRccr.toString(),
                               n::UCREccr.toString(),   n::UCREKGccr.toString()};

// What a screen reader calls each field.
const QStringList entryNames{u"尿中Cr値"_s, u"尿量"_s, u"蓄尿時間"_s,
                             u"血清Cr値"_s, u"身長"_s, u"体重"_s};
// Matched by position with resultFields, so the texts here follow that list and not the layout of
// the window.
const QStringList resultNames{
    u"実測CCr (mL/min)"_s,         u"体表面積"_s,
    u"実測CCr (mL/min/1.73 m²)"_s, u"GFR推定値 (0.715 × 実測CCr) (mL/min)"_s,
    u"1日尿中Cr排泄量 (mg/日)"_s,  u"1日尿中Cr排泄量 (mg/kg/日)"_s};

// A day's collection of a woman of 158 cm and 52.5 kg; the hours as the window starts.
const Typed everyEntry{u"UCRccr=85.3"_s, u"UVccr=1230"_s, u"SCccr=0.92"_s, u"HTccr=158"_s,
                       u"BWccr=52.5"_s};
// By hand: 85.3 mg/dL × 1230 mL / (0.92 mg/dL × 1440 min) = 79.2 mL/min, and × 0.715 = 56.6.
// Excretion is 85.3 × 12.3 dL = 1049 mg a day, and / 52.5 kg = 20.0. The 90.2 comes from the
// unrounded surface area; with the 1.52 shown it would be 90.1.
const QStringList everyResult{u"79.2"_s, u"1.52"_s, u"90.2"_s, u"56.6"_s, u"1049"_s, u"20.0"_s};

// Both warnings are compared as whole strings, on the alert line and in the record, so any change
// of wording or limits in the window has to be repeated here.
const QString volumeWarning =
    u"注意：1日尿量が400〜5000 mLの範囲にありません（蓄尿の不足・過剰はありませんか）"_s;
const QString excretionWarning =
    u"注意：尿中Cr排泄量が10〜30 mg/kg/日の範囲にありません（蓄尿が不完全ではありませんか）"_s;

} // namespace

// The measured clearance window driven as a user drives it: typed keys, clicks, Return.
class MeasuredClearanceWindowTest : public QObject,
                                    clcr::test::FormWindowFixture<MeasuredClearanceWindow> {
    Q_OBJECT

private:
    // Looked up at each call, so no pointer to a control is kept from one window to the next.
    StaticText* alertLine() { return control<StaticText>(n::CcrAlart); }
    QStringList results() { return texts(resultFields); }
    // One empty text for each result field, so the comparison also fails when a single result is
    // left standing.
    QStringList noResults() { return QStringList(resultFields.size(), QString()); }
    // Types each entry over what its field held, and presses Return in the last.
    void typeAndReturn(const Typed& typed);
    // The entries as the fields show them.
    MeasuredClearanceEntries shownEntries();

private Q_SLOTS:
    // Qt Test runs init() and cleanup() around each data row as well as around each plain test, so
    // no row sees the entries of the one before.
    void init();
    void cleanup();
    // Menu::instance() is shared by the whole program, so it is deleted once after the last test,
    // while the application object that widgets need still exists.
    void cleanupTestCase() { delete Menu::instance(); }

    void anOrdinaryFixedWindow();
    void tabFollowsReadingOrder();
    void calculations_data();
    void calculations();
    void failedChecks_data();
    void failedChecks();
    void everyFigureHasItsField();
    void editingTakesTheResultsAway_data();
    void editingTakesTheResultsAway();
    void anIncompleteCollectionIsNamedLegibly();
    void recordIsOfTheCalculationShown();
    void clearEmptiesEverythingButADaysHours();
    void closingForgetsThePatient();
    void everyEntryAndResultIsNamedForAScreenReader();
    void everyTextFitsItsBox();
};

void MeasuredClearanceWindowTest::init()
{
    // If the window does not open, the check fails here and Qt Test skips the test function
    // instead of running it without a window.
    QVERIFY(openWindow());
}

void MeasuredClearanceWindowTest::cleanup()
{
    closeWindow();
}

// A QCOMPARE that fails in here returns from this helper only; the calling test goes on, although
// it is already marked as failed. Fields that are not named in typed keep what they hold, which
// lets a test correct a single entry and calculate again.
void MeasuredClearanceWindowTest::typeAndReturn(const Typed& typed)
{
    // With an empty list the loop does not run, and Return is then pressed in the first field. The
    // row "everything empty" depends on this.
    QLineEdit* last = field(n::UCRccr);
    for (const QString& entry : typed) {
        last = field(entry.section(u'=', 0, 0));
        last->setFocus(Qt::TabFocusReason);
        last->selectAll();
        // Backspace removes the selected text even when nothing is typed after it. "HOURSccr="
        // therefore empties the field that started with 24.
        QTest::keyClick(last, Qt::Key_Backspace);
        QTest::keyClicks(last, entry.section(u'=', 1));
        // Fails if the field refused or altered a key, so a row cannot pass on an entry other than
        // the one it names.
        QCOMPARE(last->text(), entry.section(u'=', 1));
    }
    QTest::keyClick(last, Qt::Key_Return);
}

// Gives the form's own check the same texts the user sees, so that failedChecks() and
// everyFigureHasItsField() can compare the window with the form itself.
MeasuredClearanceEntries MeasuredClearanceWindowTest::shownEntries()
{
    MeasuredClearanceEntries entries;
    for (qsizetype i = 0; i < entryFields.size(); ++i)
        entries[MeasuredClearanceEntry(i)] = field(entryFields[i])->text();
    return entries;
}

void MeasuredClearanceWindowTest::anOrdinaryFixedWindow()
{
    verifyOwnFixedWindow(u"実測CCr（蓄尿）"_s, QSize(measuredClearanceWindowSettings::width,
                                                     measuredClearanceWindowSettings::height));
    QCOMPARE(QApplication::focusWidget(), field(n::UCRccr));
    // A day's collection until the user says otherwise; every other field empty, showing its word.
    QCOMPARE(texts(entryFields), (QStringList{{}, {}, u"24"_s, {}, {}, {}}));
    // The placeholder is set in the hours field as well, although its 24 hides it at first.
    for (const QString& name : entryFields)
        QVERIFY(!field(name)->placeholderText().isEmpty());
    QCOMPARE(results(), noResults());
    QCOMPARE(alertLine()->text(), QString());
    // A default button answers Return pressed in a field, and typeAndReturn() relies on that to
    // calculate.
    QVERIFY(control<QPushButton>(n::CcrCalcButton)->isDefault());
}

void MeasuredClearanceWindowTest::tabFollowsReadingOrder()
{
    // The two buttons follow the six entries; the result fields are not in the list of stops.
    QStringList stops = entryFields;
    stops << n::CcrCalcButton.toString() << n::CcrClearButton.toString();
    clcr::test::compareTabChain(stops);
}

void MeasuredClearanceWindowTest::calculations_data()
{
    QTest::addColumn<Typed>("typed");
    // 実測CCr, 体表面積, per 1.73 m², GFR推定値, excretion a day and per kg.
    QTest::addColumn<QStringList>("expected");

    using L = QStringList;
    // The hours are not typed here, so this row also shows that the 24 set at the start is used in
    // the calculation.
    QTest::newRow("every entry, a day") << everyEntry << everyResult;
    // 100 × 1500 / (1.0 × 1440) = 104.2, and × 0.715 = 74.5. Without height and weight the three
    // results that need them stay empty, and this is no error.
    QTest::newRow("without the body") << Typed{u"UCRccr=100"_s, u"UVccr=1500"_s, u"SCccr=1.0"_s}
                                      << L{u"104.2"_s, {}, {}, u"74.5"_s, u"1500"_s, {}};
    // 120 × 800 / (1.5 × 720 min) = 88.9. The 960 mg collected in 12 hours count as 1920 mg a day,
    // and / 70 kg = 27.4. Weight alone is enough for excretion per kg but not for the surface
    // area.
    QTest::newRow("12 hours, the weight alone")
        << Typed{u"UCRccr=120"_s, u"UVccr=800"_s, u"HOURSccr=12"_s, u"SCccr=1.5"_s, u"BWccr=70"_s}
        << L{u"88.9"_s, {}, {}, u"63.6"_s, u"1920"_s, u"27.4"_s};
}

void MeasuredClearanceWindowTest::calculations()
{
    QFETCH(Typed, typed);
    QFETCH(QStringList, expected);
    // The counter is compared with its value before the calculation, so beeps of earlier rows do
    // not matter.
    const int beeps = clcr::test::beepCount();
    typeAndReturn(typed);
    QCOMPARE(alertLine()->text(), QString());
    QCOMPARE(results(), expected);
    QCOMPARE(clcr::test::beepCount(), beeps);
    QVERIFY(!window->resultRecord().isEmpty());
}

// Each row names the entries and the field expected to take the focus. That may be a field left
// empty: a height without a weight leads to the weight, while a weight without a height is
// accepted in calculations().
void MeasuredClearanceWindowTest::failedChecks_data()
{
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("focus");

    // clang-format off
    QTest::newRow("everything empty")      << Typed{} << n::UCRccr.toString();
    QTest::newRow("urine creatinine 0")    << Typed{u"UCRccr=0"_s, u"UVccr=1500"_s, u"SCccr=1"_s} << n::UCRccr.toString();
    QTest::newRow("volume a lone point")   << Typed{u"UCRccr=100"_s, u"UVccr=."_s, u"SCccr=1"_s} << n::UVccr.toString();
    QTest::newRow("hours emptied")         << Typed{u"UCRccr=100"_s, u"UVccr=1500"_s, u"HOURSccr="_s, u"SCccr=1"_s} << n::HOURSccr.toString();
    QTest::newRow("hours 72")              << Typed{u"UCRccr=100"_s, u"UVccr=1500"_s, u"HOURSccr=72"_s, u"SCccr=1"_s} << n::HOURSccr.toString();
    QTest::newRow("serum creatinine left empty") << Typed{u"UCRccr=100"_s, u"UVccr=1500"_s} << n::SCccr.toString();
    QTest::newRow("height without weight") << Typed{u"UCRccr=100"_s, u"UVccr=1500"_s, u"SCccr=1"_s, u"HTccr=170"_s} << n::BWccr.toString();
    QTest::newRow("height in metres")      << Typed{u"UCRccr=100"_s, u"UVccr=1500"_s, u"SCccr=1"_s, u"HTccr=1.7"_s, u"BWccr=60"_s} << n::HTccr.toString();
    // clang-format on
}

void MeasuredClearanceWindowTest::failedChecks()
{
    QFETCH(Typed, typed);
    QFETCH(QString, focus);

    // A calculation that worked first: a failed check shows none of its results.
    typeAndReturn(everyEntry);
    QCOMPARE(results(), everyResult);
    // The entries are emptied by program and the hours put back to 24, so that each row starts
    // from the entries of a new window while a calculation has already been made.
    for (const QString& name : entryFields)
        field(name)->clear();
    field(n::HOURSccr)->setText(u"24"_s);

    const int beeps = clcr::test::beepCount();
    typeAndReturn(typed);
    // The expected message comes from the form, given the same entries, so its wording is not
    // repeated in the rows. It must not be empty, or a silent window would pass.
    const QString message = clcr::test::messageOf(measuredClearanceForm, shownEntries());
    QVERIFY(!message.isEmpty());
    QCOMPARE(alertLine()->text(), message);
    // Exactly one beep for each failed check.
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(QApplication::focusWidget(), field(focus));
    // The whole text is selected, so the next key replaces the wrong entry. For an empty field
    // both sides are empty.
    QCOMPARE(field(focus)->selectedText(), field(focus)->text());
    QCOMPARE(results(), noResults());
    QVERIFY(window->resultRecord().isEmpty());
}

void MeasuredClearanceWindowTest::everyFigureHasItsField()
{
    typeAndReturn(everyEntry);
    verifyFieldsShowTheForm(measuredClearanceForm, measuredClearanceWindowControls(),
                            shownEntries());
}

void MeasuredClearanceWindowTest::editingTakesTheResultsAway_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("a digit of the volume") << n::UVccr.toString();
    QTest::newRow("a digit of the hours") << n::HOURSccr.toString();
    QTest::newRow("a digit of the weight") << n::BWccr.toString();
}

void MeasuredClearanceWindowTest::editingTakesTheResultsAway()
{
    QFETCH(QString, edit);
    typeAndReturn(everyEntry);
    QCOMPARE(results(), everyResult);
    // The spy is set up after the calculation, so it counts only signals sent by the edit that
    // follows.
    QSignalSpy recordChanged(window.get(), &FormWindow::recordChanged);
    field(edit)->setFocus();
    // One typed digit is enough: results must not stand beside entries they were not worked out
    // from.
    QTest::keyClick(field(edit), Qt::Key_5);
    QCOMPARE(results(), noResults());
    QVERIFY(window->resultRecord().isEmpty());
    QVERIFY(!recordChanged.isEmpty());
}

void MeasuredClearanceWindowTest::anIncompleteCollectionIsNamedLegibly()
{
    typeAndReturn({u"UCRccr=."_s});
    QCOMPARE(alertLine()->text(), u"尿中Cr値を正しく入力して下さい"_s);
    // The size of a one-line error message, taken as the measure for the two longer warnings
    // below.
    const int errorSize = alertLine()->font().pixelSize();
    // 300 mL in a day, 5 mg/kg: a collection that lost most of the day's urine.
    typeAndReturn({u"UCRccr=100"_s, u"UVccr=300"_s, u"SCccr=1.0"_s, u"BWccr=60"_s});
    // Warnings do not hold the results back: 100 × 300 / 1440 = 20.8 is still shown, and 300 mg /
    // 60 kg = 5.0 is under the limit of 10.
    QCOMPARE(field(n::CCRccr)->text(), u"20.8"_s);
    QCOMPARE(field(n::UCREKGccr)->text(), u"5.0"_s);
    clcr::test::verifyWarningsShownWhole(*window, *alertLine(), {volumeWarning, excretionWarning},
                                         errorSize);
    QCOMPARE(alertLine()->palette().color(QPalette::WindowText), QColor::fromRgb(warningOrange));
    // The line breaks in the pattern require each warning to stand on a line of its own, the
    // volume before the excretion, with more text after them.
    QVERIFY(
        window->resultRecord().contains(u'\n' + volumeWarning + u'\n' + excretionWarning + u'\n'));
    verifyShownWhole(resultFields);
    // A complete one empties the line.
    typeAndReturn({u"UVccr=1500"_s});
    // Only the volume was retyped. 1500 mL lies within 400 to 5000, and 1500 mg / 60 kg = 25 lies
    // within 10 to 30, so both warnings go.
    QCOMPARE(alertLine()->text(), QString());
}

void MeasuredClearanceWindowTest::recordIsOfTheCalculationShown()
{
    typeAndReturn(everyEntry);
    // value() gives an empty string for a line that is not there, so a record that is too short
    // fails the comparison instead of reading past the end.
    const QStringList record = window->resultRecord().split(u'\n');
    QCOMPARE(record.value(0), u"実測CCr（蓄尿）"_s);
    QCOMPARE(record.value(1), u"尿中Cr値 85.3 mg/dL、尿量 1230 mL、蓄尿時間 24 時間、"
                              u"血清Cr値 0.92 mg/dL、身長 158 cm、体重 52.5 kg"_s);
    QCOMPARE(record.value(2), u"実測CCr 79.2 mL/min"_s);
    QCOMPARE(record.value(5), u"GFR推定値 (0.715 × 実測CCr、CKD診療ガイド2012) 56.6 mL/min"_s);
    QVERIFY(record.value(8).contains(u"CLcr"_s));
}

void MeasuredClearanceWindowTest::clearEmptiesEverythingButADaysHours()
{
    // 12 hours are typed so that the 24 found after clearing must have been put back and not
    // merely left alone.
    typeAndReturn({u"UCRccr=120"_s, u"UVccr=800"_s, u"HOURSccr=12"_s, u"SCccr=1.5"_s});
    QCOMPARE(field(n::CCRccr)->text(), u"88.9"_s);
    QTest::mouseClick(control<QPushButton>(n::CcrClearButton), Qt::LeftButton);
    QCOMPARE(texts(entryFields), (QStringList{{}, {}, u"24"_s, {}, {}, {}}));
    QCOMPARE(results(), noResults());
    QCOMPARE(alertLine()->text(), QString());
    QVERIFY(window->resultRecord().isEmpty());
}

void MeasuredClearanceWindowTest::closingForgetsThePatient()
{
    // 150 mL in 12 hours is 300 mL a day, under the limit of 400, so the window is closed with a
    // warning showing as well as results.
    typeAndReturn({u"UCRccr=100"_s, u"UVccr=150"_s, u"HOURSccr=12"_s, u"SCccr=1.0"_s});
    QVERIFY(showsWarnings(alertLine()));
    QVERIFY(!window->resultRecord().isEmpty());
    closeAndPresentAgain();
    QVERIFY(window->resultRecord().isEmpty());
    QCOMPARE(texts(entryFields), (QStringList{{}, {}, u"24"_s, {}, {}, {}}));
    QCOMPARE(results(), noResults());
    QCOMPARE(alertLine()->text(), QString());
    QVERIFY(!showsWarnings(alertLine()));
    QCOMPARE(QApplication::focusWidget(), field(n::UCRccr));
    // Measured after a warning was shown, so any change of size made for it must be undone when
    // the window opens again.
    QCOMPARE(window->content()->size(), QSize(measuredClearanceWindowSettings::width,
                                              measuredClearanceWindowSettings::height));
}

void MeasuredClearanceWindowTest::everyEntryAndResultIsNamedForAScreenReader()
{
    typeAndReturn(everyEntry);
    verifyNamedFields(entryNames, entryFields, false);
    verifyNamedFields(resultNames, resultFields, true);
    // The source of the conversion is on screen beside the result.
    QVERIFY(control<StaticText>(n::ResultNoteCcr)->text().contains(u"CKD診療ガイド2012"_s));
}

void MeasuredClearanceWindowTest::everyTextFitsItsBox()
{
    typeAndReturn(everyEntry);
    verifyShownWhole(resultFields);
    // Rows without a text of their own are passed over. For the others the font must have the size
    // given in the table, so a text made smaller to fit its box fails.
    for (const ControlRow& row : measuredClearanceWindowControls()) {
        if (row.kind == ControlKind::StaticText && !row.text.isEmpty())
            QCOMPARE(control<StaticText>(row.name)->font().pixelSize(), row.fontSize);
    }
}

// The class with Q_OBJECT is declared in a .cpp file, so the code moc generates for it has to be
// included after the class.
CLCR_TEST_MAIN(MeasuredClearanceWindowTest)
#include "tst_measuredclearancewindow.moc"
