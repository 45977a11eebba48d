/*
 * Checks how a patient's course of creatinine and cystatin C values becomes dates, ages, eGFR
 * points, a fitted slope, warnings and a text record. The first tests pin what the course rests
 * on: reading dates, completed years, the Student t quantile and the least-squares line. Later
 * ones build entries with course(), pass them to computeEgfrTrend() and examine either the result
 * or the failure, the two alternatives of one variant. Expected eGFR texts come from calling the
 * equations directly, while slopes, notes and messages are fixed. The last tests give pasted text
 * to pastedTable(), which runs before any calculation and yields rows of cells or the place it
 * could not read.
 */
#include "core/CalendarDate.h"
#include "core/Egfr.h"
#include "core/EgfrForm.h"
#include "core/EgfrTrendForm.h"
#include "core/LinearFit.h"
#include "core/PastedCells.h"
#include "core/ResultRecord.h"
#include "core/StringFormat.h"
#include "core/StudentT.h"
#include "core/Warnings.h"

#include <QTest>
#include <vector>

using namespace Qt::StringLiterals;

// Test data cells are stored through Qt's meta-type system; TrendField is a column type in
// checks_data() and the optional one in courseWarnings_data().
Q_DECLARE_METATYPE(TrendField)
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

// "date,creatinine[,cystatin C]" per row; an empty text is a blank row.
EgfrTrendEntries course(const QString& birthDate, const QString& ageAtFirst,
                        const QStringList& rows, std::optional<Sex> sex = Sex::Female)
{
    // What is not set here keeps its default, including the entries' own idea of today, which a
    // few cases in checks_data() override.
    EgfrTrendEntries entries;
    entries.sex = sex;
    entries.birthDate = birthDate;
    entries.ageAtFirst = ageAtFirst;
    for (const QString& row : rows) {
        // Nothing is trimmed or checked here, so blanks and malformed text reach the code under
        // test as written.
        const QStringList cells = row.split(u',');
        // value() gives an empty string past the end, where at() would assert. "2024-04-01,1.0"
        // therefore leaves cystatin C empty, and an empty text, which splits into one empty cell,
        // leaves all three fields empty.
        entries.rows.append({cells.value(0), cells.value(1), cells.value(2)});
    }
    return entries;
}

// For courses that must succeed. A failure ends the whole test program with its message, because a
// QVERIFY in a helper that returns a value could not leave the calling test. Cases that expect a
// failure call computeEgfrTrend() themselves.
EgfrTrendResult computed(const EgfrTrendEntries& entries)
{
    const EgfrTrendOutcome outcome = computeEgfrTrend(entries);
    if (const auto* failure = std::get_if<TrendFailure>(&outcome))
        qFatal("the course fails: %s", qPrintable(failure->message));
    return std::get<EgfrTrendResult>(outcome);
}

// The course table's entry columns, as a paste fills them.
const QList<PastedColumn> courseColumns{PastedColumn::Date, PastedColumn::Number,
                                        PastedColumn::Number};

// The expected text is computed, not typed in, so a comparison with it shows that the course used
// this sex, age and creatinine; it does not prove the equation itself.
QString shownEgfr(Sex sex, double age, double creatinine)
{
    return StringFormat(egfrCreatinine(sex, age, creatinine), oneDecimalPattern);
}

} // namespace

// A patient's course: the dates, the ages on them, each date's eGFR by the eGFR form, the slope
// with its interval, the change, the checks and the warnings.
class EgfrTrendTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs each private slot as a test and pairs it with the slot of the same name plus
    // _data, once per row of that table. Renaming one without the other leaves QFETCH without its
    // data.
    void dates_data();
    void dates();
    void completedYears_data();
    void completedYears();
    void studentQuantile_data();
    void studentQuantile();
    void fittedLine();
    void eachDateIsTheEgfrFormsOnTheAgeOfThatDay();
    void slopeIntervalAndChange();
    void whenNoSlopeIsGiven_data();
    void whenNoSlopeIsGiven();
    void checks_data();
    void checks();
    void courseWarnings_data();
    void courseWarnings();
    void warningsOfTheCourseAndOfItsDates();
    void aSlopeWithinAYearIsAGuideOnly();
    void record();
    void pastedRows_data();
    void pastedRows();
    void unreadablePastes_data();
    void unreadablePastes();
};

void EgfrTrendTest::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // A default QDate() as the expected date marks a text that must be refused.
    const auto row = [](const char* name, const QString& text, QDate date) {
        QTest::newRow(name) << text << date;
    };
    row("ISO", u"2024-04-01"_s, QDate(2024, 4, 1));
    row("slashes without zeros", u"2024/4/1"_s, QDate(2024, 4, 1));
    row("points", u"2024.04.01"_s, QDate(2024, 4, 1));
    row("blanks around", u" 2024/4/1 "_s, QDate(2024, 4, 1));
    // Full-width digits and full-width slashes are both accepted, as a Japanese input method
    // produces them.
    row("full-width", u"２０２４／４／１"_s, QDate(2024, 4, 1));
    // An era year counts from 1, so Reiwa 6 is 2018 + 6 = 2024 and Showa 25 below is 1925 + 25 =
    // 1950.
    row("Reiwa", u"令和6年4月1日"_s, QDate(2024, 4, 1));
    // The first year of an era is written 元 in place of the number 1.
    row("Reiwa's first year", u"令和元年5月1日"_s, QDate(2019, 5, 1));
    // The next three rows sit on the edges of the eras: 30 April 2019 is still Heisei, and 7 and 8
    // January 1989 fall on the two sides of the change from Showa to Heisei.
    row("Heisei's last day", u"平成31年4月30日"_s, QDate(2019, 4, 30));
    row("Heisei's first day", u"平成元年1月8日"_s, QDate(1989, 1, 8));
    row("Showa's last day", u"昭和64年1月7日"_s, QDate(1989, 1, 7));
    row("Showa, a birth date", u"昭和25年4月1日"_s, QDate(1950, 4, 1));
    row("Taisho", u"大正15年12月24日"_s, QDate(1926, 12, 24));
    row("Meiji", u"明治45年7月29日"_s, QDate(1912, 7, 29));
    row("era with blanks and full-width digits", u"令和 ６年 ４月 １日"_s, QDate(2024, 4, 1));
    row("Gregorian in 年月日", u"2024年4月1日"_s, QDate(2024, 4, 1));
    row("Gregorian in 年月日 with blanks and full-width digits", u"２０２４年 ４月 １日"_s,
        QDate(2024, 4, 1));
    // A day the month lacks is refused; it must not roll over to 1 March.
    row("Gregorian in 年月日, no such day", u"2023年2月29日"_s, QDate());
    row("Gregorian in 年月日 without its 日", u"2024年4月1"_s, QDate());
    row("leap day", u"2024/2/29"_s, QDate(2024, 2, 29));
    // What is no day.
    row("no 29 February in a common year", u"2023-02-29"_s, QDate());
    row("no 13th month", u"2024/13/1"_s, QDate());
    row("separators mixed", u"2024-4/1"_s, QDate());
    row("day first", u"01/04/2024"_s, QDate());
    row("two-digit year", u"24/4/1"_s, QDate());
    // The year alone would convert, since Heisei 31 is 2019, but the day lies past the era's end.
    // An era date has to fall within its era, not just have a plausible year.
    row("Heisei after it ended", u"平成31年5月1日"_s, QDate());
    row("Reiwa before it began", u"令和元年4月30日"_s, QDate());
    row("Showa after it ended", u"昭和64年1月8日"_s, QDate());
    // Japan took up the Gregorian calendar at the start of 1873, Meiji 6. Earlier era dates are
    // lunar and would name the wrong day if their month and day were taken as they stand.
    row("Meiji under the lunar calendar", u"明治5年12月1日"_s, QDate());
    row("year 0 of an era", u"令和0年4月1日"_s, QDate());
    row("no era", u"和暦6年4月1日"_s, QDate());
    // The whole text must be a date; a valid beginning is not enough.
    row("trailing text", u"2024-04-01 10:30"_s, QDate());
    row("empty", QString(), QDate());
}

void EgfrTrendTest::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // A refused text gives an empty optional, turned here into the invalid QDate that the table
    // holds, so one comparison serves both kinds of row.
    QCOMPARE(calendarDate(text).value_or(QDate()), date);
}

void EgfrTrendTest::completedYears_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<int>("years");
    // 2024 − 1950 is 74, less one because 2 April has not yet come.
    QTest::newRow("the day before the birthday") << QDate(1950, 4, 2) << QDate(2024, 4, 1) << 73;
    QTest::newRow("on the birthday") << QDate(1950, 4, 1) << QDate(2024, 4, 1) << 74;
    // Someone born on 29 February completes the year on 28 February when the year has no 29th, so
    // 2021-02-28 gives 21 and the day before still 20.
    QTest::newRow("29 February, a common year's 28th")
        << QDate(2000, 2, 29) << QDate(2021, 2, 28) << 21;
    QTest::newRow("29 February, a common year's 27th")
        << QDate(2000, 2, 29) << QDate(2021, 2, 27) << 20;
    QTest::newRow("the same day") << QDate(2024, 4, 1) << QDate(2024, 4, 1) << 0;
}

void EgfrTrendTest::completedYears()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(int, years);
    // The leading :: reaches the function under test; without it the name would find this slot.
    QCOMPARE(::completedYears(from, to), years);
}

void EgfrTrendTest::studentQuantile_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<double>("quantile");
    // Published two-sided 95 % values.
    QTest::newRow("1") << 1 << 12.706204736;
    QTest::newRow("2") << 2 << 4.302652730;
    QTest::newRow("5") << 5 << 2.570581836;
    QTest::newRow("10") << 10 << 2.228138852;
    QTest::newRow("30") << 30 << 2.042272456;
    // 98 degrees of freedom belong to a fit of 100 points, the most rows a course takes.
    QTest::newRow("98") << 98 << 1.984467455;
}

void EgfrTrendTest::studentQuantile()
{
    QFETCH(int, degrees);
    QFETCH(double, quantile);
    // A two-sided 95 % interval leaves 2.5 % in each tail, hence 0.975. The table has nine
    // decimals, so a tolerance of 1e-8 is about as tight as it allows. On failure the computed
    // value is printed with 12 digits.
    QVERIFY2(std::abs(studentTQuantile(0.975, degrees) - quantile) < 1e-8,
             qPrintable(QString::number(studentTQuantile(0.975, degrees), 'g', 12)));
}

void EgfrTrendTest::fittedLine()
{
    // By hand: slope 0.5, intercept 1.5, residuals −0.5, 1, −0.5, so SE = √(1.5 / 1 / 2).
    const std::vector<double> x{0.0, 1.0, 2.0};
    const std::vector<double> y{1.0, 3.0, 2.0};
    // The means are 1 and 2, the products of the deviations sum to 1 and the squares of x to 2,
    // giving 1 / 2 = 0.5; the intercept is 2 − 0.5 × 1.
    const std::optional<FittedLine> line = leastSquaresLine(x, y);
    QVERIFY(line);
    QCOMPARE(line->slope, 0.5);
    QCOMPARE(line->intercept, 1.5);
    QVERIFY(line->slopeHalfWidth95);
    // Three points less two fitted parameters leave one degree of freedom, so the standard error
    // √0.75 is multiplied by the quantile for 1.
    QVERIFY(std::abs(*line->slopeHalfWidth95 - 12.706204736 * std::sqrt(0.75)) < 1e-8);
    // Two points: a line without an interval; one x alone: no line.
    const std::optional<FittedLine> two =
        leastSquaresLine(std::vector{0.0, 2.0}, std::vector{60.0, 50.0});
    QVERIFY(two);
    QCOMPARE(two->slope, -5.0);
    // With two points no degree of freedom is left to estimate the scatter, so the half-width is
    // absent and not zero.
    QVERIFY(!two->slopeHalfWidth95);
    // Equal x values have no spread to divide by. The function must return nothing here and not an
    // infinite slope.
    QVERIFY(!leastSquaresLine(std::vector{1.0, 1.0, 1.0}, std::vector{60.0, 50.0, 40.0}));
    QVERIFY(!leastSquaresLine(std::vector{1.0}, std::vector{60.0}));
}

void EgfrTrendTest::eachDateIsTheEgfrFormsOnTheAgeOfThatDay()
{
    // Rows out of order and a blank row: the points come in the order of their dates.
    const EgfrTrendResult byBirth = computed(
        course(u"昭和25年4月2日"_s, {}, {u"2024/4/1,1.1,1.2"_s, {}, u"令和4年4月2日,0.8"_s}));
    // The blank row yields no point, and it is no failure either.
    QCOMPARE(byBirth.points.size(), 2);
    QCOMPARE(byBirth.points[0].date, QDate(2022, 4, 2));
    // The row is the index in the entries as given, blank rows counted, and it survives the
    // sorting: the earliest date stood last, at index 2.
    QCOMPARE(byBirth.points[0].row, 2);
    QCOMPARE(byBirth.points[0].age, 72.0);
    // Born on 2 April 1950, the patient is still 73 on 1 April 2024, though 72 on the birthday in
    // 2022.
    QCOMPARE(byBirth.points[1].age, 73.0);
    QCOMPARE(byBirth.points[0].egfr.text(Figure::EgfrCreatinine),
             shownEgfr(Sex::Female, 72.0, 0.8));
    QCOMPARE(byBirth.points[1].egfr.text(Figure::EgfrCreatinine),
             shownEgfr(Sex::Female, 73.0, 1.1));
    QCOMPARE(byBirth.points[1].egfr.text(Figure::EgfrCystatinC),
             StringFormat(egfrCystatinC(Sex::Female, 73.0, 1.2), oneDecimalPattern));
    // A date without cystatin C has no such estimate; its text is empty, not a zero.
    QVERIFY(byBirth.points[0].egfr.text(Figure::EgfrCystatinC).isEmpty());

    // From the age at the first date, a year more on each anniversary of it.
    const EgfrTrendResult byAge = computed(course(
        {}, u"70"_s, {u"2021-06-01,1.0"_s, u"2022-05-31,1.0"_s, u"2022-06-01,1.0"_s}, Sex::Male));
    // On 31 May 2022 the year since the first date lacks one day, so the age stays 70; it becomes
    // 71 on 1 June.
    QCOMPARE(byAge.points[1].age, 70.0);
    QCOMPARE(byAge.points[2].age, 71.0);
    QCOMPARE(byAge.points[2].egfr.text(Figure::EgfrCreatinine), shownEgfr(Sex::Male, 71.0, 1.0));
}

void EgfrTrendTest::slopeIntervalAndChange()
{
    // 53.6, 47.0 and 37.6 shown, at 0, 0.9993 and 2.0014 years: fitted by hand from those.
    const EgfrTrendResult result = computed(course(
        u"1950-04-01"_s, {}, {u"2022-04-01,0.8"_s, u"2023-04-01,0.9"_s, u"2024-04-01,1.1"_s}));
    const FormResult& summary = result.summary;
    QCOMPARE(summary.text(Figure::TrendValueCount), u"3"_s);
    QCOMPARE(summary.text(Figure::TrendYears), u"2.0"_s);
    QCOMPARE(summary.text(Figure::EgfrSlope), u"-8.0"_s);
    // The interval is about −8.0 ± 10.2. It is this wide because one degree of freedom multiplies
    // the standard error by 12.7.
    QCOMPARE(summary.text(Figure::EgfrSlopeLower), u"-18.2"_s);
    QCOMPARE(summary.text(Figure::EgfrSlopeUpper), u"2.2"_s);
    // From the first and last shown values: (37.6 − 53.6) / 53.6 = −29.9 %.
    QCOMPARE(summary.text(Figure::EgfrChangePercent), u"-29.9"_s);
    QVERIFY(result.slopeNote.isEmpty());
    QVERIFY(result.line);
    // The tight tolerance pins what is fitted: the eGFR values rounded to one decimal, as the user
    // sees them. A fit of unrounded estimates would miss it.
    QVERIFY(std::abs(result.line->slope - -7.995161014644274) < 1e-9);
}

void EgfrTrendTest::whenNoSlopeIsGiven_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<bool>("interval");
    QTest::addColumn<QString>("note");
    // A slope needs three values, or two that lie at least two years apart. An empty slope text
    // means none is given, and the note then states the count and the span that fell short.
    QTest::newRow("one value")
        << QStringList{u"2024-04-01,1.0"_s} << QString() << false
        << u"傾きは3点以上の値か2年以上にわたる値から求めます（1点、観察期間0日）"_s;
    QTest::newRow("two values a year apart")
        << QStringList{u"2023-04-01,1.0"_s, u"2024-04-01,1.2"_s} << QString() << false
        << u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間1年）"_s;
    // 730 days, 2.0 years as the figure rounds them: the note says what falls short.
    QTest::newRow("two values a day short of two years")
        << QStringList{u"2022-04-01,1.0"_s, u"2024-03-31,1.2"_s} << QString() << false
        << u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間1年11か月）"_s;
    // No 31 April exists, so eleven months after 31 May end on 30 April and the span reads 11
    // months, not 10.
    QTest::newRow("two values eleven months apart")
        << QStringList{u"2023-05-31,1.0"_s, u"2024-04-30,1.2"_s} << QString() << false
        << u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間11か月）"_s;
    QTest::newRow("two values within a month")
        << QStringList{u"2024-03-17,1.0"_s, u"2024-04-01,1.2"_s} << QString() << false
        << u"傾きは3点以上の値か2年以上にわたる値から求めます（2点、観察期間15日）"_s;
    // 42.0 and 34.1 shown, 731 days apart: (34.1 − 42.0) / (731 / 365.25).
    QTest::newRow("two values two years apart")
        << QStringList{u"2022-04-01,1.0"_s, u"2024-04-01,1.2"_s} << u"-3.9"_s << false
        << u"傾きの95%信頼区間は3点以上の値から求めます"_s;
    // Three values satisfy the count, but all lie at the same time, so no line can be fitted and a
    // different note says why.
    QTest::newRow("three values of one day")
        << QStringList{u"2024-04-01,1.0"_s, u"2024-04-01,1.1"_s, u"2024-04-01,1.2"_s} << QString()
        << false << u"傾きは異なる日付の値から求めます（すべて同じ日付です）"_s;
    // Equal creatinine at an unchanged age of 74 gives equal estimates. The slope is a plain 0.0
    // without a minus sign, and the interval is still present though the points do not scatter.
    QTest::newRow("three values within a month")
        << QStringList{u"2024-04-01,1.0"_s, u"2024-04-10,1.0"_s, u"2024-04-20,1.0"_s} << u"0.0"_s
        << true << QString();
}

void EgfrTrendTest::whenNoSlopeIsGiven()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, slope);
    QFETCH(bool, interval);
    QFETCH(QString, note);
    const EgfrTrendResult result = computed(course(u"1950-04-01"_s, {}, rows));
    QCOMPARE(result.summary.text(Figure::EgfrSlope), slope);
    // Both limits are present or absent together.
    QCOMPARE(bool(result.summary.value(Figure::EgfrSlopeLower)), interval);
    QCOMPARE(bool(result.summary.value(Figure::EgfrSlopeUpper)), interval);
    QCOMPARE(result.slopeNote, note);
    // The change needs just a first and a last value, so it appears even where the slope does not,
    // as with three values of one day.
    QCOMPARE(bool(result.summary.value(Figure::EgfrChangePercent)), rows.size() > 1);
}

void EgfrTrendTest::checks_data()
{
    QTest::addColumn<EgfrTrendEntries>("entries");
    QTest::addColumn<TrendField>("field");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    // Two good rows from which the cases are built; a failure in a case then comes from what was
    // added or altered.
    const QStringList two{u"2023-04-01,1.0"_s, u"2024-04-01,1.1"_s};
    // An empty message marks entries that must be accepted. Their field and row are fillers, since
    // checks() does not look at them.
    const auto row = [](const char* name, const EgfrTrendEntries& entries, TrendField field, int at,
                        QStringView message) {
        QTest::newRow(name) << entries << field << at << message.toString();
    };
    using F = TrendField;
    // Row −1 marks a failure that belongs to no single row of the table.
    row("no sex", course({}, u"70"_s, two, std::nullopt), F::Sex, -1, egfrMessage::sexNotChosen);
    row("no age", course({}, {}, two), F::BirthDate, -1, trendMessage::noAge);
    row("both ages", course(u"1950-04-01"_s, u"70"_s, two), F::AgeAtFirst, -1,
        trendMessage::bothAges);
    row("birth date not a date", course(u"1950-04-31"_s, {}, two), F::BirthDate, -1,
        trendMessage::birthDate);
    row("age not a number", course({}, u"70歳"_s, two), F::AgeAtFirst, -1,
        u"年令を正しく入力して下さい");
    row("age of 0", course({}, u"0"_s, two), F::AgeAtFirst, -1, u"年令を正しく入力して下さい");
    // Two blank rows count as no rows at all.
    row("no rows", course({}, u"70"_s, {{}, {}}), F::Date, -1, trendMessage::noRows);
    // The bad row is reported as 2, because the blank row before it keeps its index.
    row("a row without its date", course({}, u"70"_s, {two[0], {}, u",1.0"_s}), F::Date, 2,
        trendMessage::noDate);
    row("a date that is none", course({}, u"70"_s, {two[0], u"2024-02-30,1.0"_s}), F::Date, 1,
        trendMessage::date);
    row("a row without its creatinine", course({}, u"70"_s, {two[0], u"2024-04-01,,1.0"_s}),
        F::Creatinine, 1, u"血清クレアチニン値を入力して下さい");
    row("a creatinine that is no number", course({}, u"70"_s, {two[0], u"2024-04-01,1.0a"_s}),
        F::Creatinine, 1, u"血清Cr値を正しく入力して下さい");
    row("a cystatin C of 0", course({}, u"70"_s, {two[0], u"2024-04-01,1.0,0"_s}), F::CystatinC, 1,
        egfrMessage::cystatinC);
    // The birth date itself is valid, so the failure points at the earliest conflicting date, row
    // 0, and not at the birth date.
    row("born after the first date", course(u"2024-01-01"_s, {}, two), F::Date, 0,
        trendMessage::dateBeforeBirth);
    row("a date before the birth, in a later row",
        course(u"1950-04-01"_s, {}, {two[0], u"1950-03-31,1.0"_s}), F::Date, 1,
        trendMessage::dateBeforeBirth);
    // The text is a well-formed date in the year 23, which the date reader's format does not rule
    // out; the lower limit of 1900 catches it.
    row("a date before 1900", course({}, u"70"_s, {two[0], u"0023-04-01,1.0"_s}), F::Date, 1,
        trendMessage::dateBefore1900);
    row("1 January 1900", course({}, u"70"_s, {u"1900-01-01,1.0"_s}), F::Sex, -1, {});
    row("a date after today", course({}, u"70"_s, {two[0], u"9999-12-31,1.0"_s}), F::Date, 1,
        trendMessage::dateAfterToday);
    row("Gregorian 年月日", course({}, u"70"_s, {u"2024年4月1日,1.0"_s}), F::Sex, -1, {});
    // Fixes the day that counts as today, so that cases at this limit do not depend on when the
    // tests run. The entries are taken by value, so the caller's are not altered.
    const auto onDay = [](EgfrTrendEntries entries, QDate today) {
        entries.today = today;
        return entries;
    };
    row("a value of today", onDay(course({}, u"70"_s, two), QDate(2024, 4, 1)), F::Sex, -1, {});
    row("a value of tomorrow", onDay(course({}, u"70"_s, two), QDate(2024, 3, 31)), F::Date, 1,
        trendMessage::dateAfterToday);
    // The patient is 16 on the first date, 2023-04-01. The failure names the field the age came
    // from: the birth date here, the age at the first date in the next case.
    row("under 18 on the first date", course(u"2006-04-02"_s, {}, two), F::BirthDate, -1,
        egfrMessage::underAge);
    row("under 18 by the age", course({}, u"17"_s, two), F::AgeAtFirst, -1, egfrMessage::underAge);
    // The creatinine is a positive number and passes as an entry; the failure arises once the
    // estimate turns out too large to show.
    row("a creatinine no eGFR can be shown for",
        course({}, u"70"_s, {two[0], u"2024-04-01,1e-30"_s}), F::Creatinine, 1, noEstimateMessage);
    // One value on each of trendMaximumRows consecutive days, filling the course exactly to its
    // limit.
    QStringList hundred;
    for (int i = 0; i < trendMaximumRows; ++i)
        hundred << QDate(2020, 1, 1).addDays(i).toString(Qt::ISODate) + u",1.0"_s;
    // The trailing blank row does not count towards the limit. A copy is extended, so the list
    // stays at its length for the next case.
    row("a hundred rows", course({}, u"70"_s, QStringList(hundred) << QString()), F::Sex, -1, {});
    // Of 103 rows, 102 are filled. The whole course is refused, not cut down to the first hundred,
    // and the message gives the number counted.
    row("a hundred and two: none taken, the number said",
        course({}, u"70"_s, QStringList(hundred) << QString() << two[0] << two[1]), F::Date, -1,
        u"値は100件まで入力できます（102件あります）");
}

void EgfrTrendTest::checks()
{
    QFETCH(EgfrTrendEntries, entries);
    QFETCH(TrendField, field);
    QFETCH(int, row);
    QFETCH(QString, message);
    const EgfrTrendOutcome outcome = computeEgfrTrend(entries);
    const auto* failure = std::get_if<TrendFailure>(&outcome);
    // Settled first, as a course that succeeds has no failure to read the field and row from.
    if (message.isEmpty()) {
        QVERIFY(!failure);
        return;
    }
    QVERIFY(failure);
    QCOMPARE(failure->message, message);
    QCOMPARE(failure->entry.field, field);
    QCOMPARE(failure->entry.row, row);
}

void EgfrTrendTest::courseWarnings_data()
{
    QTest::addColumn<std::optional<double>>("change");
    QTest::addColumn<std::optional<double>>("slope");
    // Whole years from the first value to the last.
    QTest::addColumn<int>("years");
    QTest::addColumn<QStringList>("warnings");
    const QString fall30 = u"注意：初回から30%以上低下しています"_s;
    const QString fall40 = u"注意：初回から40%以上低下しています"_s;
    const QString rapid = u"注意：eGFRの低下が年5 mL/min/1.73m²を超えています（急速な低下）"_s;
    const QString shortSpan = u"注意：観察期間が1年未満のため傾きは参考値です"_s;
    using O = std::optional<double>;
    QTest::newRow("nothing") << O() << O() << 2 << QStringList();
    // The limits of a fall include their own value: −29.9 gives no warning, −30.0 does.
    QTest::newRow("a fall of 29.9 %") << O(-29.9) << O(-1.0) << 2 << QStringList();
    QTest::newRow("a fall of 30 %") << O(-30.0) << O(-1.0) << 2 << QStringList{fall30};
    QTest::newRow("a fall of 39.9 %") << O(-39.9) << O() << 1 << QStringList{fall30};
    QTest::newRow("a fall of 40 %: the larger only") << O(-40.0) << O() << 1 << QStringList{fall40};
    QTest::newRow("a rise") << O(45.0) << O(5.0) << 2 << QStringList();
    // The limit of the slope excludes its own value: exactly −5 a year is not yet rapid, −5.1 is.
    QTest::newRow("a slope of -5 a year") << O(-10.0) << O(-5.0) << 2 << QStringList();
    QTest::newRow("a slope of -5.1 a year") << O(-10.0) << O(-5.1) << 2 << QStringList{rapid};
    QTest::newRow("a slope of -5.1 over a year") << O(-5.0) << O(-5.1) << 1 << QStringList{rapid};
    // The order is part of the expectation: the fall first, then the slope.
    QTest::newRow("both") << O(-50.0) << O(-12.0) << 3 << QStringList{fall40, rapid};
    // Within a year: the slope a guide only, and no rapid progression.
    QTest::newRow("a steep slope within a year")
        << O(-50.0) << O(-1598.0) << 0 << QStringList{fall40, shortSpan};
    // The note on the short span depends on a slope being given, not on its being steep.
    QTest::newRow("a flat slope within a year") << O(1.0) << O(2.0) << 0 << QStringList{shortSpan};
    QTest::newRow("no slope within a year") << O(-10.0) << O() << 0 << QStringList();
}

void EgfrTrendTest::courseWarnings()
{
    QFETCH(std::optional<double>, change);
    QFETCH(std::optional<double>, slope);
    QFETCH(int, years);
    QFETCH(QStringList, warnings);
    QCOMPARE(trendWarnings(change, slope, years), warnings);
}

void EgfrTrendTest::warningsOfTheCourseAndOfItsDates()
{
    // 53.6 to 27.x: a fall of nearly a half, fast; a creatinine in μmol/L on two dates.
    const EgfrTrendResult result = computed(
        course(u"1950-04-01"_s, {},
               {u"2022-04-01,0.8"_s, u"2023-04-01,88"_s, u"2023-10-01,1.5"_s, u"2024-04-01,88"_s}));
    // The warnings of the course come before those of the dates. The creatinine warning arises on
    // two dates but appears once, with both dates in brackets.
    QCOMPARE(result.summary.warnings,
             (QStringList{u"注意：初回から40%以上低下しています"_s,
                          u"注意：eGFRの低下が年5 mL/min/1.73m²を超えています（急速な低下）"_s,
                          u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）"
                          u"（2023-04-01、2024-04-01）"_s}));
}

void EgfrTrendTest::aSlopeWithinAYearIsAGuideOnly()
{
    // Three values over 41 days: the slope as the arithmetic gives it, said to be a guide only.
    const EgfrTrendResult result = computed(course(
        u"1950-04-01"_s, {}, {u"2024-04-01,0.8"_s, u"2024-04-21,1.6"_s, u"2024-05-12,3.2"_s}));
    // 41 days are 0.11 years, so a fall is multiplied about ninefold when expressed per year. Such
    // a slope is far beyond −5, yet the rapid decline warning must stay away.
    QVERIFY(result.summary.value(Figure::EgfrSlope)->number < -300.0);
    QVERIFY(result.summary.value(Figure::EgfrSlopeLower));
    QCOMPARE(result.summary.warnings,
             (QStringList{u"注意：初回から40%以上低下しています"_s,
                          u"注意：観察期間が1年未満のため傾きは参考値です"_s}));
    const EgfrTrendEntries entries = course(
        u"1950-04-01"_s, {}, {u"2024-04-01,0.8"_s, u"2024-04-21,1.6"_s, u"2024-05-12,3.2"_s});
    // The leading line break in the searched text makes sure the warning starts a line of its own
    // in the record.
    QVERIFY(recordText(egfrTrendRecord(entries, result))
                .contains(u"\n注意：観察期間が1年未満のため傾きは参考値です"_s));
    // Two values within a year give no slope, and so no note of it.
    const EgfrTrendResult two =
        computed(course(u"1950-04-01"_s, {}, {u"2024-04-01,0.8"_s, u"2024-04-21,0.8"_s}));
    // Equal creatinine values also rule out a warning of a fall, so the list must be empty.
    QVERIFY(two.summary.warnings.isEmpty());
}

void EgfrTrendTest::record()
{
    // The blanks around the age must not reach the record, which shows "70 歳".
    const EgfrTrendEntries entries =
        course({}, u" 70 "_s, {u"2022-04-01,0.8,1.0"_s, u"2024-04-01,1.0"_s}, Sex::Male);
    const EgfrTrendResult result = computed(entries);
    const QString first = shownEgfr(Sex::Male, 70.0, 0.8);
    const QString last = shownEgfr(Sex::Male, 72.0, 1.0);
    const QString cystatin = StringFormat(egfrCystatinC(Sex::Male, 70.0, 1.0), oneDecimalPattern);
    // The record is compared line by line: heading, patient, one line per date, the summary, then
    // the note on the slope.
    const QStringList lines = recordText(egfrTrendRecord(entries, result)).split(u'\n');
    QCOMPARE(lines.mid(0, 4),
             (QStringList{
                 u"eGFRの推移"_s, u"性別 男性、初回の年齢 70 歳"_s,
                 u"2022-04-01（70歳） 血清Cr 0.8 mg/dL、シスタチンC 1.0 mg/L：eGFRcreat %1、"
                 u"eGFRcys %2 mL/min/1.73 m²"_s.arg(first, cystatin),
                 u"2024-04-01（72歳） 血清Cr 1.0 mg/dL：eGFRcreat %1 mL/min/1.73 m²"_s.arg(last)}));
    // The figures are taken from the result, so this checks that the record repeats the summary
    // with its labels and units, not that the numbers are right.
    QCOMPARE(lines.mid(4, 4),
             (QStringList{u"値の数 2 点"_s, u"観察期間 2.0 年"_s,
                          u"初回からの変化 (eGFRcreat) "_s +
                              result.summary.text(Figure::EgfrChangePercent) + u" %"_s,
                          u"eGFRcreatの傾き "_s + result.summary.text(Figure::EgfrSlope) +
                              u" mL/min/1.73 m²/年"_s}));
    // Two values exactly two years apart give a slope but no interval, and the note takes the
    // interval's place. value() returns an empty string if the line is absent, so the comparison
    // fails without an assertion.
    QCOMPARE(lines.value(8), u"傾きの95%信頼区間は3点以上の値から求めます"_s);
    const EgfrTrendEntries byBirth = course(u"昭和25年4月1日"_s, {}, {u"2024-04-01,1.0"_s});
    // A birth date entered with its era is recorded in ISO form; section 1 is the second line.
    QCOMPARE(recordText(egfrTrendRecord(byBirth, computed(byBirth))).section(u'\n', 1, 1),
             u"性別 女性、生年月日 1950-04-01"_s);
}

void EgfrTrendTest::pastedRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QStringList>>("rows");
    using Rows = QList<QStringList>;
    // The empty cell after the last tab is kept, so the row still has three cells and a value
    // cannot slip into another column.
    QTest::newRow("a spreadsheet's tabs, its empty cells kept")
        << u"2024/4/1\t1.02\t\n2024/5/1\t1.10\t0.98\n"_s
        << Rows{{u"2024/4/1"_s, u"1.02"_s, {}}, {u"2024/5/1"_s, u"1.10"_s, u"0.98"_s}};
    // A first line without a digit is taken for headings and dropped.
    QTest::newRow("headings and blank lines passed over, CRLF")
        << u"日付\t血清Cr値\r\n\r\n令和6年4月1日\t1.02\r\n"_s
        << Rows{{u"令和6年4月1日"_s, u"1.02"_s}};
    QTest::newRow("commas, quoted cells, blanks around")
        << u"\"2024-04-01\" , 1.02\n"_s << Rows{{u"2024-04-01"_s, u"1.02"_s}};
    // A lone carriage return ends a line too, and a run of several blanks separates just like one.
    QTest::newRow("a report's blanks between columns")
        << u"2024/04/01    1.02   0.98\r2024/05/01 1.10"_s
        << Rows{{u"2024/04/01"_s, u"1.02"_s, u"0.98"_s}, {u"2024/05/01"_s, u"1.10"_s}};
    // With separators the cells have fixed places, so a line of words after the first is passed on
    // as it stands and left to computeEgfrTrend() to refuse.
    QTest::newRow("a first line with a digit is a row; placed cells stay for the checks")
        << u"2024/4/1,1.0\n日付,Cr\n"_s << Rows{{u"2024/4/1"_s, u"1.0"_s}, {u"日付"_s, u"Cr"_s}};
    // Text with nothing but blanks is an empty table, not an unreadable one.
    QTest::newRow("nothing") << u" \n\t\n"_s << Rows{};
    // A report's units and flags belong to their values; any Unicode blank separates.
    QTest::newRow("units and flags after blanks")
        << u"2022/04/01 0.85 mg/dL\n2023/04/01\u30000.98 mg/dL\n2024/04/01 1.21 H\n"_s
        << Rows{{u"2022/04/01"_s, u"0.85"_s},
                {u"2023/04/01"_s, u"0.98"_s},
                {u"2024/04/01"_s, u"1.21"_s}};
    QTest::newRow("both values with units and flags, no-break spaces")
        << u"2024/04/01\u00A01.21 H mg/dL 1.32 mg/L ↑"_s
        << Rows{{u"2024/04/01"_s, u"1.21"_s, u"1.32"_s}};
    // Cells holding a unit are dropped, so five cells become the three that the columns take.
    QTest::newRow("a spreadsheet's column of units")
        << u"2024/4/1\t0.85\tmg/dL\t0.95\tmg/L\n"_s << Rows{{u"2024/4/1"_s, u"0.85"_s, u"0.95"_s}};
    // The words of a date are joined into one cell with their blanks left in, a form that
    // calendarDate() reads.
    QTest::newRow("a date of several words")
        << u"令和 6年 4月 1日 0.85\n2024年 5月 1日 0.9"_s
        << Rows{{u"令和 6年 4月 1日"_s, u"0.85"_s}, {u"2024年 5月 1日"_s, u"0.9"_s}};
}

void EgfrTrendTest::pastedRows()
{
    QFETCH(QString, text);
    QFETCH(QList<QStringList>, rows);
    const PastedTable table = pastedTable(text, courseColumns);
    // Checked before std::get, which would throw if the paste had been refused.
    QVERIFY(std::holds_alternative<QList<QStringList>>(table));
    QCOMPARE(std::get<QList<QStringList>>(table), rows);
}

void EgfrTrendTest::unreadablePastes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("unread");
    QTest::addColumn<int>("column");
    // Lines of blank-separated words: refused where they do not read as the columns take them.
    QTest::newRow("a range after the value")
        << u"日付 Cr\n2024/4/1 0.85\n\n2024/5/1 0.9 0.46-0.79\n"_s << 4 << u"0.46-0.79"_s << 2;
    QTest::newRow("no date first") << u"0.85 mg/dL"_s << 1 << u"0.85 mg/dL"_s << 0;
    QTest::newRow("a time after the date") << u"2024/4/1 10:30 0.85"_s << 1 << u"10:30"_s << 1;
    // The three columns are filled, so the rest of the line, "1.0 H", belongs to none and the
    // column is −1.
    QTest::newRow("more than the columns take")
        << u"2024/4/1 0.85 0.9 1.0 H"_s << 1 << u"1.0 H"_s << -1;
}

void EgfrTrendTest::unreadablePastes()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, unread);
    QFETCH(int, column);
    const PastedTable table = pastedTable(text, courseColumns);
    const auto* refused = std::get_if<UnreadablePaste>(&table);
    QVERIFY(refused);
    QCOMPARE(refused->line, line);
    QCOMPARE(refused->text, unread);
    QCOMPARE(refused->column, column);
}

// The tests need no application object, so main() is generated without one.
QTEST_APPLESS_MAIN(EgfrTrendTest)
#include "tst_egfrtrend.moc"
