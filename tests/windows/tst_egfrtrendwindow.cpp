/*
 * Drives the eGFR course window with simulated keys, clicks, pastes and input-method commits, then
 * compares what its table, figures, notes, chart and record show with expected values. Qt Test
 * calls init() before every test function and data row and cleanup() after it, so a test relies on
 * nothing an earlier one entered. Most tests enter a patient through typePatient(), fill rows with
 * typeRows() or pasteIntoCell(), and read the results back through column(), alert() and the chart
 * view. The typing helpers act on whichever widget has the focus, so the order of focus, current
 * cell and key matters throughout. The clipboard and the beep counter are shared by all tests,
 * which is why beeps are compared with a count taken just before the step under test.
 */
#include "BeepCount.h"
#include "FormWindowFixture.h"
#include "NotOnWindows.h"
#include "PdfText.h"
#include "TabChain.h"
#include "WidgetTest.h"

#include "controls/AlertLine.h"
#include "controls/EntryTable.h"
#include "controls/StaticText.h"
#include "controls/TrendChartView.h"
#include "core/ResultRecord.h"
#include "printing/RecordDocuments.h"
#include "windows/EgfrTrendControlNames.h"
#include "windows/EgfrTrendControlTable.h"
#include "windows/EgfrTrendWindow.h"
#include "windows/Menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

namespace n = egfrTrendControl;

// The course figures' fields, in the order of the form's figures.
const QStringList courseFields{n::COUNTtrend.toString(),  n::YEARStrend.toString(),
                               n::CHANGEtrend.toString(), n::SLOPEtrend.toString(),
                               n::LOWERtrend.toString(),  n::UPPERtrend.toString()};

// A woman born on 1 April 1950: three dates, as in the course form's worked example.
const QStringList threeDates{u"2022-04-01\t0.8"_s, u"2023-04-01\t0.9"_s, u"2024-04-01\t1.1"_s};

// The table's columns from the left: the first three are typed or pasted, the last three are
// computed. The enum is unscoped so that its values pass as the int columns of the table's calls.
enum Column { Date, Creatinine, Cystatin, Age, Creat, Cys };

} // namespace

// The eGFR course window driven as a user drives it: typed keys in its fields and cells, pastes,
// Tab, Return, clicks.
class EgfrTrendWindowTest : public QObject, clcr::test::FormWindowFixture<EgfrTrendWindow> {
    Q_OBJECT

private:
    EntryTable* table() { return control<EntryTable>(n::TrendTable); }
    TrendChartView* chartView() { return control<TrendChartView>(n::TrendChart); }
    QString alert() { return control<StaticText>(n::TrendAlart)->text(); }
    // Types the text where the focus is, a key at a time, as a keyboard does: the first key into
    // a cell opens its editor, which takes the rest.
    static void typeWhereFocused(const QString& text)
    {
        // The focus widget is looked up again for every character: once the first key has opened
        // the cell's editor, a pointer kept from before would go on sending keys to the table.
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
    // What a Japanese input method commits into the focused control.
    static void commitWhereFocused(const QString& text)
    {
        // Sent as an event because such text never arrives as key presses. It reaches the focused
        // widget only, so a cell's editor must already be open if the text is meant for the cell.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(QApplication::focusWidget(), &commit);
    }
    // Types the birth date (one in an era as an input method commits it) and clicks the sex.
    void typePatient(const QString& birthDate, bool female)
    {
        // Needs a birth date that is not empty, since its first character decides the route:
        // "1950-04-01" begins with a digit and is typed, "昭和25年4月1日" does not and is committed
        // whole. A test without a birth date has to click the sex itself.
        QLineEdit* birth = field(n::BIRTHtrend);
        birth->setFocus(Qt::TabFocusReason);
        if (birthDate.front().isDigit())
            QTest::keyClicks(birth, birthDate);
        else
            commitWhereFocused(birthDate);
        // Checks that the field took the text unchanged, so that a later wrong result is not
        // blamed on the calculation. A failure here leaves this helper.
        QCOMPARE(birth->text(), birthDate);
        QTest::mouseClick(control<QRadioButton>(female ? n::FemaleButtonTrend : n::MaleButtonTrend),
                          Qt::LeftButton);
    }
    // From the first cell, types each row's cells ("date\tcreatinine[\tcystatin C]") with Tab
    // between cells and after each row's last entry column.
    void typeRows(const QStringList& rows)
    {
        // Each row gets as many Tabs as there are entry columns, even when it names fewer cells:
        // "2022-04-01\t0.8" types two cells and passes the empty third. The focus thus ends on the
        // first cell of the row after the last one typed, where a test can go on typing. An empty
        // list just puts the focus on the first cell.
        table()->setFocus(Qt::TabFocusReason);
        table()->setCurrentCell(0, 0);
        for (const QString& row : rows) {
            const QStringList cells = row.split(u'\t');
            for (int column = 0; column < egfrTrendWindowSettings::entryColumns; ++column) {
                // value() gives an empty string past the end of the list, so a short row types
                // nothing in its missing cells and still tabs through them.
                typeWhereFocused(cells.value(column));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }
    }
    // The texts of one column from the top row down. Tests often ask for one row more than they
    // filled, to see that nothing spilled below.
    QStringList column(int at, int rows)
    {
        QStringList texts;
        for (int row = 0; row < rows; ++row)
            texts << table()->cellText(row, at);
        return texts;
    }
    // Replaces the system clipboard, then pastes by the shortcut with the given cell current, as
    // that cell is where the pasted block's top left goes. Row and column count from 0, while the
    // window's messages count rows from 1.
    void pasteIntoCell(const QString& text, int row, int column)
    {
        QGuiApplication::clipboard()->setText(text);
        table()->setFocus(Qt::OtherFocusReason);
        table()->setCurrentCell(row, column);
        QTest::keyClick(table(), Qt::Key_V, Qt::ControlModifier);
    }

private Q_SLOTS:
    void init()
    {
        // The slot's name is given here as text, so the compiler will not notice if the slot is
        // renamed and this entry is not.
        clcr::test::skipWhereNotApplicable(
            {{"pdfOfTheRecordHoldsTheChart", clcr::test::readsPdfWithPoppler}});
        QVERIFY(openWindow());
    }
    // Qt Test runs this after a failed test too, so a failure does not leave its window open for
    // the next one.
    void cleanup() { closeWindow(); }
    // The menu is a single instance that outlives each test's window, so it goes once, after the
    // last test.
    void cleanupTestCase() { delete Menu::instance(); }

    void anOrdinaryWindow();
    void typedCourseIsComputedOnReturn();
    void chartFollowsTheTableAsItChanges();
    void slopeNoteSaysWhatFallsShort();
    // Qt Test finds a test's rows by name: the slot with the suffix _data runs first and fills the
    // table that the test's QFETCH lines read. The two names must change together.
    void failedChecksPointAtTheirCell_data();
    void failedChecksPointAtTheirCell();
    void pastedRowsFromASpreadsheet();
    void aSlopeWithinAYearIsAGuideOnly();
    void pastedLabReport();
    void unreadablePasteIsRefusedWhole_data();
    void unreadablePasteIsRefusedWhole();
    void pasteBeyondTheLastRowIsRefusedWhole();
    void deleteAndCopyChosenCells();
    void tabGoesThroughTheRowsInUseThenOn();
    void clearAndClosingForgetThePatient();
    void recordForCopyResult();
    void savedChartIsTheChartShown();
    void printedRecordShowsTheChart();
    void pdfOfTheRecordHoldsTheChart();
    void everyFieldIsNamedForAScreenReader();
};

// The state before any entry: the focus waits in the birth date, neither sex is preset, and the
// figures and the chart are empty.
void EgfrTrendWindowTest::anOrdinaryWindow()
{
    verifyOwnFixedWindow(u"eGFRの推移"_s,
                         QSize(egfrTrendWindowSettings::width, egfrTrendWindowSettings::height));
    QCOMPARE(QApplication::focusWidget(), field(n::BIRTHtrend));
    QVERIFY(!control<QRadioButton>(n::MaleButtonTrend)->isChecked());
    QVERIFY(!control<QRadioButton>(n::FemaleButtonTrend)->isChecked());
    QCOMPARE(table()->rowCount(), trendMaximumRows);
    QCOMPARE(table()->horizontalHeaderItem(Creat)->text(), u"eGFRcreat"_s);
    QVERIFY(chartView()->chart().points.isEmpty());
    QCOMPARE(texts(courseFields), QStringList(courseFields.size(), QString()));
}

// The reference case: other tests reuse these three rows and rely on the figures proved here, such
// as the 37.6 of the last date and the slope of -8.0.
void EgfrTrendWindowTest::typedCourseIsComputedOnReturn()
{
    const int beeps = clcr::test::beepCount();
    typePatient(u"1950-04-01"_s, true);
    typeRows(threeDates);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(clcr::test::beepCount(), beeps);
    // Every date falls on the birthday, so the age has just gone up: 1 April 1950 to 1 April 2022
    // is 72. An age counted a day late would show 71.
    QCOMPARE(column(Age, 3), (QStringList{u"72"_s, u"73"_s, u"74"_s}));
    QCOMPARE(column(Creat, 3), (QStringList{u"53.6"_s, u"47.0"_s, u"37.6"_s}));
    QCOMPARE(column(Cys, 3), (QStringList{{}, {}, {}}));
    // In the order of courseFields. The change is from first to last, (37.6 - 53.6) / 53.6 = -29.9
    // %; the slope is about -16.0 over 2.0 years, -8.0 a year; the two limits lie 10.2 on either
    // side of it.
    QCOMPARE(texts(courseFields),
             (QStringList{u"3"_s, u"2.0"_s, u"-29.9"_s, u"-8.0"_s, u"-18.2"_s, u"2.2"_s}));
    // The slope of -8.0 is beyond a fall of 5 a year. The fall of 29.9 % stays short of the 40 %
    // that has a warning of its own, so this line stands alone.
    QCOMPARE(alert(), u"注意：eGFRの低下が年5 mL/min/1.73m²を超えています（急速な低下）"_s);
    QVERIFY(showsWarnings(control<StaticText>(n::TrendAlart)));
    QCOMPARE(control<StaticText>(n::SlopeNoteTrend)->text(), QString());
    const TrendChart& chart = chartView()->chart();
    QCOMPARE(chart.points.size(), 3);
    // QCOMPARE allows doubles only a tiny relative difference, so the point has to hold the value
    // rounded to one decimal, as the table shows it.
    QCOMPARE(chart.points[2].creatinineBased, 37.6);
    QVERIFY(chart.fittedAtFirst && chart.fittedAtLast);
    QVERIFY(Menu::instance()->item(u"saveChartMenu"_s));
}

// No Return and no button in this test: leaving a cell by Tab, or clicking a sex, has to be enough
// to bring the chart, the figures and the record up to date.
void EgfrTrendWindowTest::chartFollowsTheTableAsItChanges()
{
    typePatient(u"1950-04-01"_s, true);
    // Two dates a year apart: values, no slope, and why.
    typeRows(threeDates.mid(0, 2));
    QCOMPARE(chartView()->chart().points.size(), 2);
    QVERIFY(!chartView()->chart().fittedAtFirst);
    QCOMPARE(field(n::SLOPEtrend)->text(), QString());
    QCOMPARE(control<StaticText>(n::SlopeNoteTrend)->text(),
             u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間1年）"_s);
    // A third row typed: while it has its date alone, the course is not what the table shows,
    // and nothing is drawn; with its creatinine, the line, without Return.
    typeWhereFocused(u"2024-04-01"_s);
    // Tab closes the editor and so enters the date, then moves on to the creatinine cell, where
    // the next typing goes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(chartView()->chart().points.isEmpty());
    // The record is withheld along with the chart, so that a course missing the half-typed row
    // cannot be copied.
    QCOMPARE(window->resultRecord(), QString());
    typeWhereFocused(u"1.1"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(chartView()->chart().points.size(), 3);
    QVERIFY(chartView()->chart().fittedAtFirst);
    QCOMPARE(field(n::SLOPEtrend)->text(), u"-8.0"_s);
    // A creatinine typed over: its eGFR anew.
    table()->setCurrentCell(2, Creatinine);
    typeWhereFocused(u"0.9"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Table and chart must agree on the new value. It is 46.8, a little below the 47.0 that the
    // same creatinine gave at 73, as this row's age is 74.
    QCOMPARE(chartView()->chart().points[2].creatinineBased,
             table()->cellText(2, Creat).toDouble());
    QCOMPARE(table()->cellText(2, Creat), u"46.8"_s);
    // The sex changed: every value anew.
    const QString womans = table()->cellText(0, Creat);
    QTest::mouseClick(control<QRadioButton>(n::MaleButtonTrend), Qt::LeftButton);
    // For the same creatinine and age the value for a man is higher, so a rise shows that the row
    // was computed again without any cell being touched.
    QVERIFY(table()->cellText(0, Creat).toDouble() > womans.toDouble());
    // A date that is none: no result and an empty chart, quietly, until Return says why.
    const int beeps = clcr::test::beepCount();
    // The click on the sex took the focus out of the table; it has to come back before keys can
    // reach a cell.
    table()->setFocus(Qt::MouseFocusReason);
    table()->setCurrentCell(1, Date);
    typeWhereFocused(u"2023-02-30"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(chartView()->chart().points.isEmpty());
    // One unreadable date in the second row blanks the computed values of all three rows, not just
    // its own.
    QCOMPARE(column(Creat, 3), (QStringList{{}, {}, {}}));
    QCOMPARE(texts(courseFields), QStringList(courseFields.size(), QString()));
    QCOMPARE(window->resultRecord(), QString());
    QCOMPARE(clcr::test::beepCount(), beeps);
    QCOMPARE(alert(), QString());
}

// The case where the rounded period and the real one disagree, so a note that went by the
// displayed 2.0 years would contradict itself.
void EgfrTrendWindowTest::slopeNoteSaysWhatFallsShort()
{
    // 730 days: 2.0 years as the period's field rounds them, a day short of two years.
    QTest::mouseClick(control<QRadioButton>(n::MaleButtonTrend), Qt::LeftButton);
    // This test gives the age at the first date instead of a birth date, the other way to let the
    // window work out the ages.
    field(n::YEARtrend)->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field(n::YEARtrend), u"60"_s);
    typeRows({u"2022-04-01\t0.9"_s, u"2024-03-31\t1.0"_s});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(field(n::YEARStrend)->text(), u"2.0"_s);
    // The note counts completed months: from 1 April 2022 to 31 March 2024 the 24th month lacks a
    // day, hence 1 year 11 months.
    const QString note =
        u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間1年11か月）"_s;
    QCOMPARE(control<StaticText>(n::SlopeNoteTrend)->text(), note);
    // The line breaks on both sides require the note to be a line of its own in the record.
    QVERIFY(window->resultRecord().contains(u'\n' + note + u'\n'));
}

// Each row describes an entry that fails one check, with the message, the name of the widget that
// must get the focus, and the current cell expected there. A row and column of -1 mean that the
// focus belongs to a field outside the table.
void EgfrTrendWindowTest::failedChecksPointAtTheirCell_data()
{
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    const QString table = n::TrendTable.toString();
    QTest::newRow("no birth date nor age")
        << QString() << threeDates << trendMessage::noAge.toString() << n::BIRTHtrend.toString()
        << -1 << -1;
    QTest::newRow("a birth date that is none")
        << u"1950/2/30"_s << threeDates << trendMessage::birthDate.toString()
        << n::BIRTHtrend.toString() << -1 << -1;
    // The message numbers rows from 1 and the expected cell from 0, so "2行目" goes with row 1. The
    // unreadable date is put in the second row to show that the check points at the failing row
    // and not at the first.
    QTest::newRow("a date that is none, in the second row")
        << u"1950/4/1"_s << QStringList{threeDates[0], u"2023/13/1\t0.9"_s}
        << u"2行目："_s + trendMessage::date.toString() << table << 1 << int(Date);
    QTest::newRow("a creatinine missing")
        << u"1950/4/1"_s << QStringList{threeDates[0], u"2023-04-01"_s}
        << u"2行目：血清クレアチニン値を入力して下さい"_s << table << 1 << int(Creatinine);
    // The cystatin C may be left out, as the valid first row does, but a 0 that was entered is
    // refused.
    QTest::newRow("a cystatin C of 0")
        << u"1950/4/1"_s << QStringList{threeDates[0], u"2023-04-01\t0.9\t0"_s}
        << u"2行目：シスタチンC値を正しく入力して下さい"_s << table << 1 << int(Cystatin);
    // The year 23 makes a real date, so this row must get the message about 1900 and not the one
    // for an unreadable date.
    QTest::newRow("a date before 1900")
        << u"1950/4/1"_s << QStringList{threeDates[0], u"0023-04-01\t0.9"_s}
        << u"2行目："_s + trendMessage::dateBefore1900.toString() << table << 1 << int(Date);
    // The far year keeps this row in the future whatever day the test runs.
    QTest::newRow("a date after today")
        << u"1950/4/1"_s << QStringList{threeDates[0], threeDates[1], u"9999-12-31\t0.9"_s}
        << u"3行目："_s + trendMessage::dateAfterToday.toString() << table << 2 << int(Date);
    // One year before the birth date, and in the first row, so the message must name row 1
    // although the valid row comes second.
    QTest::newRow("a date before the birth")
        << u"1950/4/1"_s << QStringList{u"1949-04-01\t0.9"_s, threeDates[0]}
        << u"1行目："_s + trendMessage::dateBeforeBirth.toString() << table << 0 << int(Date);
    QTest::newRow("no rows: the first cell")
        << u"1950/4/1"_s << QStringList() << trendMessage::noRows.toString() << table << 0
        << int(Date);
}

void EgfrTrendWindowTest::failedChecksPointAtTheirCell()
{
    QFETCH(QString, birthDate);
    QFETCH(QStringList, rows);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(int, row);
    QFETCH(int, column);
    // typePatient() cannot take an empty date. The sex is clicked all the same, so that the
    // missing age is the only thing left to complain of.
    if (!birthDate.isEmpty())
        typePatient(birthDate, false);
    else
        QTest::mouseClick(control<QRadioButton>(n::MaleButtonTrend), Qt::LeftButton);
    typeRows(rows);
    // Counted after the typing, so that only the button's own beep is measured.
    const int beeps = clcr::test::beepCount();
    QTest::mouseClick(control<QPushButton>(n::TrendCalcButton), Qt::LeftButton);
    QCOMPARE(alert(), message);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    // The table itself must have the focus, not an open cell editor, whose object name would
    // differ.
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    if (row >= 0)
        QCOMPARE(std::pair(table()->currentRow(), table()->currentColumn()),
                 std::pair(row, column));
    QVERIFY(chartView()->chart().points.isEmpty());
}

void EgfrTrendWindowTest::pastedRowsFromASpreadsheet()
{
    // Shōwa 25 is 1950, so this is the same patient as elsewhere, given in an era and therefore
    // committed instead of typed.
    typePatient(u"昭和25年4月1日"_s, true);
    // Headings, a blank line, CRLF, and the eras and the slashes of a report.
    pasteIntoCell(
        u"日付\t血清Cr値\tシスタチンC\r\n2021/4/1\t0.78\t\r\n\r\n令和4年4月1日\t0.85\t0.95\r\n"
        u"2023-04-01\t0.98\t1.10\r\n"_s,
        0, Date);
    // The heading and the blank line use up no rows, and each date keeps the spelling it was
    // pasted with; 令和4年 is read as 2022 only for the calculation, which gives the age of 72 below.
    QCOMPARE(column(Date, 4),
             (QStringList{u"2021/4/1"_s, u"令和4年4月1日"_s, u"2023-04-01"_s, {}}));
    QCOMPARE(column(Cystatin, 3), (QStringList{{}, u"0.95"_s, u"1.10"_s}));
    // Computed at once.
    QCOMPARE(column(Age, 3), (QStringList{u"71"_s, u"72"_s, u"73"_s}));
    QCOMPARE(chartView()->chart().points.size(), 3);
    // Only the rows with a cystatin C get a value based on it; the first row's line ended in an
    // empty cell.
    QVERIFY(chartView()->chart().points[1].cystatinBased);
    // Comma-separated values pasted into the creatinine column replace it and the cystatin C.
    pasteIntoCell(u"1.0,1.2\n1.0\n"_s, 1, Creatinine);
    // The paste starts at the second row, so the first keeps its 0.78. Its second line holds one
    // value only, and a cell it does not mention is left alone: the third row's 1.10 stays.
    QCOMPARE(column(Creatinine, 3), (QStringList{u"0.78"_s, u"1.0"_s, u"1.0"_s}));
    QCOMPARE(column(Cystatin, 3), (QStringList{{}, u"1.2"_s, u"1.10"_s}));
    QCOMPARE(column(Date, 1), QStringList{u"2021/4/1"_s});
    // A report's units and full-width digits: the number taken, as a numeric field takes it; a
    // text that is no number stays, for the check to name.
    pasteIntoCell(u"2024/4/1\t１．２１ mg/dL\t1.32mg/L\n2024/5/1\t0.9-1.1\n"_s, 3, Date);
    QCOMPARE(table()->cellText(3, Creatinine), u"1.21"_s);
    QCOMPARE(table()->cellText(3, Cystatin), u"1.32"_s);
    // The text kept in the fifth row makes that row fail, and with it the whole course, so the
    // chart is empty although four rows are good.
    QCOMPARE(table()->cellText(4, Creatinine), u"0.9-1.1"_s);
    QVERIFY(chartView()->chart().points.isEmpty());
}

// A steep fall within a few weeks: the slope is still worked out, but it is marked as a guide and
// must not raise the warning of a rapid fall.
void EgfrTrendWindowTest::aSlopeWithinAYearIsAGuideOnly()
{
    typePatient(u"1950-04-01"_s, true);
    // Three values over 41 days, the first in 年月日 as an input method commits it.
    table()->setFocus(Qt::TabFocusReason);
    table()->setCurrentCell(0, Date);
    // F2 opens the cell's editor first, so that the committed text goes to the editor and not to
    // the table.
    QTest::keyClick(table(), Qt::Key_F2);
    commitWhereFocused(u"2024年4月1日"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const QString& cell :
         {u"0.8"_s, {}, u"2024-04-21"_s, u"1.6"_s, {}, u"2024-05-12"_s, u"3.2"_s}) {
        // An empty entry types nothing, and the Tab after it skips the cystatin C cell.
        typeWhereFocused(cell);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(table()->cellText(0, Date), u"2024年4月1日"_s);
    // A slope is per year and 41 days are about a ninth of one, so the fall seen is multiplied by
    // about nine.
    QVERIFY(field(n::SLOPEtrend)->text().toDouble() < -300.0);
    QCOMPARE(alert(), u"注意：初回から40%以上低下しています\n"
                      u"注意：観察期間が1年未満のため傾きは参考値です"_s);
    QVERIFY(window->resultRecord().contains(u"注意：観察期間が1年未満のため傾きは参考値です"_s));
}

// Lines separated by blanks instead of tabs: here the paste has to tell values from units and
// flags by itself.
void EgfrTrendWindowTest::pastedLabReport()
{
    typePatient(u"1950-04-01"_s, true);
    // A report's lines: blanks (one of them the ideographic space), units and a flag.
    pasteIntoCell(u"2022/04/01 0.85 mg/dL\n2023/04/01\u30000.98 mg/dL\n2024/04/01 1.21 H\n"_s, 0,
                  Date);
    QCOMPARE(column(Date, 3), (QStringList{u"2022/04/01"_s, u"2023/04/01"_s, u"2024/04/01"_s}));
    QCOMPARE(column(Creatinine, 3), (QStringList{u"0.85"_s, u"0.98"_s, u"1.21"_s}));
    // Neither the units nor the flag H may land in the column after the creatinine.
    QCOMPARE(column(Cystatin, 3), (QStringList{{}, {}, {}}));
    QCOMPARE(chartView()->chart().points.size(), 3);
    // Both values with their units, an arrow after the second; a date in 年月日.
    pasteIntoCell(u"2024年10月1日 1.30 mg/dL 1.42 mg/L ↑"_s, 3, Date);
    QCOMPARE(table()->cellText(3, Date), u"2024年10月1日"_s);
    QCOMPARE(table()->cellText(3, Age), u"74"_s);
    QCOMPARE(table()->cellText(3, Creatinine), u"1.30"_s);
    QCOMPARE(table()->cellText(3, Cystatin), u"1.42"_s);
}

// Pastes holding one piece that fits no column. The column is where the paste starts, and the
// message must quote the piece and its line.
void EgfrTrendWindowTest::unreadablePasteIsRefusedWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("message");
    QTest::newRow("a range after the value")
        << u"2024/5/1 0.9\n2024/6/1 0.9 0.46-0.79\n"_s << int(Date)
        << u"貼り付けの2行目「0.46-0.79」をシスタチンCとして読めないため、貼り付けませんでした"_s;
    QTest::newRow("a time after the date")
        << u"日付 Cr\n2024/5/1 10:30 0.9"_s << int(Date)
        << u"貼り付けの2行目「10:30」を血清Cr値として読めないため、貼り付けませんでした"_s;
    QTest::newRow("a date where the values go")
        << u"2024/5/1 0.9"_s << int(Creatinine)
        << u"貼り付けの1行目「2024/5/1」を血清Cr値として読めないため、貼り付けませんでした"_s;
    // Date, creatinine and cystatin C take the first three pieces; the fourth would fall on the
    // computed age, which takes no entry.
    QTest::newRow("more than the columns")
        << u"2024/5/1 0.9 1.0 1.1"_s << int(Date)
        << u"貼り付けの1行目「1.1」を入れる列がないため、貼り付けませんでした"_s;
}

void EgfrTrendWindowTest::unreadablePasteIsRefusedWhole()
{
    QFETCH(QString, text);
    QFETCH(int, column);
    QFETCH(QString, message);
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    // this-> is needed because the fetched value named column hides the method of that name.
    const QStringList before = this->column(Creat, 4);
    const int beeps = clcr::test::beepCount();
    // Pasted over the third row, so that a paste taken in part would change that row or fill the
    // fourth; hence the four rows read below.
    pasteIntoCell(text, 2, column);
    QCOMPARE(alert(), message);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    // The table as it was, and its course.
    QCOMPARE(this->column(Date, 4),
             (QStringList{u"2022-04-01"_s, u"2023-04-01"_s, u"2024-04-01"_s, {}}));
    QCOMPARE(this->column(Creatinine, 4), (QStringList{u"0.8"_s, u"0.9"_s, u"1.1"_s, {}}));
    QCOMPARE(this->column(Creat, 4), before);
    QVERIFY(window->showsCourse());
}

// A block too long for the table is refused as a whole, never cut off at the last row, which would
// lose results unnoticed.
void EgfrTrendWindowTest::pasteBeyondTheLastRowIsRefusedWhole()
{
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    // One heading and 105 data lines; the message counts 105, so the heading is not taken for a
    // row.
    QStringList lines{u"日付\t血清Cr値"_s};
    for (int i = 0; i < trendMaximumRows + 5; ++i)
        lines << QDate(2015, 1, 1).addDays(7 * i).toString(Qt::ISODate) + u"\t1.0"_s;
    int beeps = clcr::test::beepCount();
    pasteIntoCell(lines.join(u'\n'), 0, Date);
    QCOMPARE(alert(), u"表は100行までのため貼り付けませんでした（貼り付けは105行）"_s);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(column(Date, 4), (QStringList{u"2022-04-01"_s, u"2023-04-01"_s, u"2024-04-01"_s, {}}));
    QCOMPARE(table()->cellText(trendMaximumRows - 1, Date), QString());
    QCOMPARE(texts(courseFields).value(0), u"3"_s);
    // Five rows from the 99th: three would not fit, and none is taken.
    beeps = clcr::test::beepCount();
    // mid(1, 5) leaves out the heading. The start is index 98, the 99th row, so only two of the
    // five lines have a row to go to.
    pasteIntoCell(lines.mid(1, 5).join(u'\n'), trendMaximumRows - 2, Date);
    QCOMPARE(alert(), u"表は100行までのため貼り付けませんでした（貼り付けは5行、99行目から）"_s);
    QCOMPARE(clcr::test::beepCount(), beeps + 1);
    QCOMPARE(table()->cellText(trendMaximumRows - 2, Date), QString());
    // As many as fit: taken.
    pasteIntoCell(lines.mid(1, 2).join(u'\n'), trendMaximumRows - 2, Date);
    // The two lines fill the last two rows exactly, and the second of them, a week after 1 January
    // 2015, is in the last.
    QCOMPARE(table()->cellText(trendMaximumRows - 1, Date), u"2015-01-08"_s);
}

void EgfrTrendWindowTest::deleteAndCopyChosenCells()
{
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    QCOMPARE(chartView()->chart().points.size(), 3);
    // The last row chosen and deleted: two points left.
    table()->setCurrentCell(2, Date);
    table()->setRangeSelected(QTableWidgetSelectionRange(2, Date, 2, Cys), true);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    // A copy holds all six columns, computed ones included: an empty cell still gets its tab, so
    // the cystatin C leaves two tabs in a row and the last column a tab before the line's end.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"2024-04-01\t1.1\t\t74\t37.6\t\n"_s);
    QTest::keyClick(table(), Qt::Key_Delete);
    QCOMPARE(table()->cellText(2, Date), QString());
    // The computed cells go too, and the emptied row counts as unused instead of as a row with a
    // missing date, so the other two still make a course.
    QCOMPARE(table()->cellText(2, Creat), QString());
    QCOMPARE(chartView()->chart().points.size(), 2);
}

void EgfrTrendWindowTest::tabGoesThroughTheRowsInUseThenOn()
{
    QLineEdit* birth = field(n::BIRTHtrend);
    birth->setFocus(Qt::TabFocusReason);
    pasteIntoCell(threeDates[0], 0, Date);
    // The paste put the focus in the table, so it is set back to have the round begin at the birth
    // date.
    birth->setFocus(Qt::TabFocusReason);
    QStringList stops;
    QStringList cells;
    // Eleven Tabs make exactly one round: the age, the sex, six cells, two buttons, and the birth
    // date again.
    for (int step = 0; step < 11; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        if (focused == table())
            cells << u"%1,%2"_s.arg(table()->currentRow()).arg(table()->currentColumn());
        else
            stops << focused->objectName();
    }
    // The sex as one stop; the row in use and the next one, entry columns only; then the
    // buttons, and round again.
    QCOMPARE(cells, (QStringList{u"0,0"_s, u"0,1"_s, u"0,2"_s, u"1,0"_s, u"1,1"_s, u"1,2"_s}));
    QCOMPARE(stops, (QStringList{n::YEARtrend.toString(), n::MaleButtonTrend.toString(),
                                 n::TrendCalcButton.toString(), n::TrendClearButton.toString(),
                                 n::BIRTHtrend.toString()}));
}

void EgfrTrendWindowTest::clearAndClosingForgetThePatient()
{
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    // Shows that there is a course to forget; otherwise the checks after the clearing would pass
    // without proving anything.
    QVERIFY(window->showsCourse());
    QTest::mouseClick(control<QPushButton>(n::TrendClearButton), Qt::LeftButton);
    QVERIFY(!window->showsCourse());
    QCOMPARE(column(Date, 3), (QStringList{{}, {}, {}}));
    QCOMPARE(field(n::BIRTHtrend)->text(), QString());
    QVERIFY(!control<QRadioButton>(n::FemaleButtonTrend)->isChecked());
    QVERIFY(chartView()->chart().points.isEmpty());

    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    QVERIFY(window->showsCourse());
    closeAndPresentAgain();
    QVERIFY(!window->showsCourse());
    QCOMPARE(column(Creatinine, 3), (QStringList{{}, {}, {}}));
    QCOMPARE(column(Creat, 3), (QStringList{{}, {}, {}}));
    QVERIFY(chartView()->chart().points.isEmpty());
    QCOMPARE(window->resultRecord(), QString());
    // The window presented again starts as a new one does, ready for the next patient's birth
    // date.
    QCOMPARE(QApplication::focusWidget(), field(n::BIRTHtrend));
}

void EgfrTrendWindowTest::recordForCopyResult()
{
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    // The same entries as on the screen, computed directly without the window, so the record is
    // compared with what the calculation itself gives. std::get throws if the calculation reports
    // a failure instead of a result.
    EgfrTrendEntries entries;
    entries.sex = Sex::Female;
    entries.birthDate = u"1950-04-01"_s;
    for (const QString& row : threeDates)
        entries.rows.append({row.section(u'\t', 0, 0), row.section(u'\t', 1, 1), {}});
    const QString record =
        recordText(egfrTrendRecord(entries, std::get<EgfrTrendResult>(computeEgfrTrend(entries))));
    // The record, then the line that says when and by what.
    QVERIFY2(window->resultRecord().startsWith(record), qPrintable(window->resultRecord()));
    // The closing line changes with the time of the run, so it is counted and not compared.
    QCOMPARE(window->resultRecord().count(u'\n'), record.count(u'\n') + 1);
}

void EgfrTrendWindowTest::savedChartIsTheChartShown()
{
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"chart.png"_s);
    QString problem;
    QVERIFY2(window->saveChartTo(path, problem), qPrintable(problem));
    const QImage saved(path);
    // Both images are brought to one format first, as QImage does not call images of different
    // formats equal; after that every pixel has to match.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             trendChartImage(chartView()->chart()).convertToFormat(QImage::Format_RGB32));
    // The folder in this path does not exist, so the file cannot be written: the call has to
    // return false and give a reason to show.
    QVERIFY(!window->saveChartTo(folder.filePath(u"no folder/chart.png"_s), problem));
    QVERIFY(!problem.isEmpty());
}

void EgfrTrendWindowTest::printedRecordShowsTheChart()
{
    // Without a course, no picture.
    QCOMPARE(window->printedPictureHeight(400.0), 0.0);
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    // The saved chart's shape, drawn at twice its size as on a page of a finer printer.
    QCOMPARE(window->printedPictureHeight(1600.0), 1000.0);
    QImage page(1600, 1100, QImage::Format_RGB32);
    // Black shows where nothing was painted: the 100 rows above the picture's rectangle must still
    // be black afterwards.
    page.fill(Qt::black);
    QPainter painter(&page);
    window->paintPrintedPicture(painter, QRectF(0, 100, 1600, 1000));
    painter.end();
    QCOMPARE(page.pixel(800, 50), qRgb(0, 0, 0));
    const QImage saved = trendChartImage(chartView()->chart());
    // Brought back to the saved chart's size so that the same point can be looked up in both.
    // Smoothing shifts colours slightly, so the red values may differ by less than 24 of 255.
    const QImage scaled =
        page.copy(0, 100, 1600, 1000)
            .scaled(saved.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The same picture: its bands and points where the saved one has them.
    for (const QPoint at : {QPoint(300, 60), QPoint(300, 440), QPoint(700, 300)})
        QVERIFY(qAbs(qRed(scaled.pixel(at)) - qRed(saved.pixel(at))) < 24);
}

void EgfrTrendWindowTest::pdfOfTheRecordHoldsTheChart()
{
    typePatient(u"1950-04-01"_s, true);
    pasteIntoCell(threeDates.join(u'\n'), 0, Date);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"course.pdf"_s);
    // As the File menu prints the window in front.
    const PrintedRecord printed{
        window->resultRecord(),
        {[this](qreal width) { return window->printedPictureHeight(width); },
         [this](QPainter& painter, const QRectF& rect) {
             window->paintPrintedPicture(painter, rect);
         }}};
    // An empty string means that the file was written; anything else is the problem, which the
    // failed comparison then prints.
    QCOMPARE(saveRecordPdf(pdf, printed, QDateTime::currentDateTime()), QString());
    // The record's text, then the chart's own: its title, its axis, its categories.
    const QString text = clcr::test::pdfText(pdf);
    for (const QString& shown : {u"eGFRcreatの傾き -8.0"_s, u"検査日"_s, u"G3a"_s, u"回帰直線"_s})
        QVERIFY2(text.contains(shown), qPrintable(shown));
    // In the extracted text the record must come before the chart, as it is laid out on the page.
    QVERIFY(text.indexOf(u"eGFRcreatの傾き"_s) < text.indexOf(u"検査日"_s));
    // The bands of G1 and G5 across the page.
    const QImage page = clcr::test::pdfPage(pdf, 1, 40).convertToFormat(QImage::Format_RGB32);
    // Counts the pixel rows in which more than half the width has the colour, each channel within
    // 6. A band still counts where the line or a label crosses it, while a small patch of the same
    // colour does not.
    const auto rowsOf = [&page](QRgb colour) {
        int rows = 0;
        for (int y = 0; y < page.height(); ++y) {
            int matching = 0;
            for (int x = 0; x < page.width(); ++x)
                matching += qAbs(qRed(page.pixel(x, y)) - qRed(colour)) < 6 &&
                            qAbs(qGreen(page.pixel(x, y)) - qGreen(colour)) < 6 &&
                            qAbs(qBlue(page.pixel(x, y)) - qBlue(colour)) < 6;
            rows += matching > page.width() / 2;
        }
        return rows;
    };
    QVERIFY(rowsOf(0xFFDFF0DF) > 3);
    QVERIFY(rowsOf(0xFFF6C6C6) > 3);
}

void EgfrTrendWindowTest::everyFieldIsNamedForAScreenReader()
{
    QStringList names;
    // The names come from the form's own list of figures and are paired by position with
    // courseFields, so the two must keep the same order.
    for (const FigureRow& row : egfrTrendFigures)
        names << row.accessibleName.toString();
    verifyNamedFields(names, courseFields, true);
    verifyNamedFields({u"生年月日"_s, u"初回の年齢"_s},
                      {n::BIRTHtrend.toString(), n::YEARtrend.toString()}, false);
    QCOMPARE(table()->accessibleName(), u"日付と検査値"_s);
    QCOMPARE(chartView()->accessibleName(), u"eGFRの推移のグラフ"_s);
}

// Supplies main() for this class. As the class is declared in this source file, moc's output has
// to be included after it, or its signals and slots would have no definitions to link.
CLCR_TEST_MAIN(EgfrTrendWindowTest)
#include "tst_egfrtrendwindow.moc"
