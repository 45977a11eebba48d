/*
 * Turns a table of dated creatinine values into a course of eGFRs with a change and a slope.
 * computeEgfrTrend settles the source of the ages first, then the sex, then the rows, because the
 * date checks need the birth date and the ages may need the earliest date. Each row goes as text
 * through computeEgfr, and a failure there is led back to a field of the course. The points are
 * sorted by date before addCourse, which compares the first with the last and fits the line to the
 * rounded eGFRs. egfrTrendRecord looks the typed texts up again by row, so it needs the same
 * entries.
 */
#include "core/EgfrTrendForm.h"

#include "core/CalendarDate.h"
#include "core/EgfrForm.h"
#include "core/EntryValue.h"
#include "core/GfrFigures.h"
#include "core/Warnings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using F = TrendField;
using Failure = TrendFailure;

// The slope is fitted from three values on, or from two that are two years apart.
constexpr int leastValuesForSlope = 3;
constexpr int leastYearsForSlope = 2;
// Serves the fit and the length shown, not the rule of two years: 2021-04-01 to 2023-04-01 is 730
// days, 1.9986 years by this divisor, yet two completed years.
constexpr double daysPerYear = 365.25;

// A cell holding only a space is not empty to isEmptyEntry, so such a row is checked like a filled
// one instead of being passed over.
bool isBlank(const TrendRowTexts& row)
{
    return isEmptyEntry(row.date) && isEmptyEntry(row.creatinine) && isEmptyEntry(row.cystatinC);
}

// A row that passed the first look: its date read, its creatinine given.
struct DatedRow {
    // The index in the entries' rows with blank ones counted, so that a failure or a point leads
    // back to the cell typed.
    int row;
    QDate date;
};

// Where the age on each date comes from.
struct AgeBasis {
    // When this is set, ageAtFirst stays 0 and must not be read: ask for the birth date first, as
    // ageOn does.
    std::optional<QDate> birth;
    double ageAtFirst = 0.0;
};

// Exactly one of the two sources may be given. With neither, the failure points at the birth date;
// with both, at the age.
std::optional<Failure> checkAge(const EgfrTrendEntries& entries, AgeBasis& basis)
{
    const bool birthGiven = !isEmptyEntry(entries.birthDate);
    const bool ageGiven = !isEmptyEntry(entries.ageAtFirst);
    if (!birthGiven && !ageGiven)
        return Failure{{F::BirthDate}, trendMessage::noAge.toString()};
    if (birthGiven && ageGiven)
        return Failure{{F::AgeAtFirst}, trendMessage::bothAges.toString()};
    if (birthGiven) {
        basis.birth = calendarDate(entries.birthDate);
        if (!basis.birth)
            return Failure{{F::BirthDate}, trendMessage::birthDate.toString()};
        return std::nullopt;
    }
    // Only a number above 0 is asked for here. Any further objection to the age comes from
    // computeEgfr and returns through entryOf.
    const std::optional<double> age = positiveEntry(entries.ageAtFirst);
    if (!age)
        return Failure{{F::AgeAtFirst}, quantity::age.invalidMessage.toString()};
    basis.ageAtFirst = *age;
    return std::nullopt;
}

// The earliest date a value is taken from.
const QDate earliestDate(1900, 1, 1);

// Why a date read cannot be a value's: before 1900, before the birth, after today.
std::optional<QStringView> implausibility(QDate date, const AgeBasis& basis, QDate today)
{
    if (date < earliestDate)
        return trendMessage::dateBefore1900;
    // Without a birth date this check is passed over. A value dated on the day of birth itself is
    // accepted.
    if (basis.birth && date < *basis.birth)
        return trendMessage::dateBeforeBirth;
    if (date > today)
        return trendMessage::dateAfterToday;
    return std::nullopt;
}

// No more than the most rows; each row that is not blank has a date that reads, that can be a
// value's, and a creatinine.
std::optional<Failure> checkRows(const EgfrTrendEntries& entries, const AgeBasis& basis,
                                 std::vector<DatedRow>& dated)
{
    // Counted before any row is read, so too many rows are reported ahead of a bad date. 100
    // filled rows among 5 blank ones still pass.
    const int given = int(std::ranges::count_if(entries.rows, std::not_fn(isBlank)));
    if (given > trendMaximumRows)
        return Failure{{F::Date}, trendMessage::tooManyRows.toString().arg(given)};
    for (int i = 0; i < int(entries.rows.size()); ++i) {
        const TrendRowTexts& row = entries.rows[i];
        if (isBlank(row))
            continue;
        if (isEmptyEntry(row.date))
            return Failure{{F::Date, i}, trendMessage::noDate.toString()};
        const std::optional<QDate> date = calendarDate(row.date);
        if (!date)
            return Failure{{F::Date, i}, trendMessage::date.toString()};
        if (const std::optional<QStringView> why = implausibility(*date, basis, entries.today))
            return Failure{{F::Date, i}, why->toString()};
        // Only the presence of the creatinine is checked here; computeEgfr reads the number later.
        // A bad date in a low row is therefore reported before an unreadable creatinine higher up.
        if (isEmptyEntry(row.creatinine))
            return Failure{{F::Creatinine, i}, quantity::creatinine.emptyMessage.toString()};
        dated.push_back({i, *date});
    }
    if (dated.empty())
        return Failure{{F::Date}, trendMessage::noRows.toString()};
    return std::nullopt;
}

// The age on that date, as the eGFR form takes it.
double ageOn(const AgeBasis& basis, QDate first, QDate date)
{
    // Completed years are counted from the birth, or from the first date and added to the age
    // given there: 64 on 2020-04-01 is still 65 on 2022-03-31, and 66 a day later.
    if (basis.birth)
        return completedYears(*basis.birth, date);
    return basis.ageAtFirst + completedYears(first, date);
}

QString ageText(double age)
{
    // Every digit, so that the eGFR form reads back the very number.
    return QString::number(age, 'g', 17);
}

// Where a failure of the eGFR form on a row points in the course's entries.
TrendEntry entryOf(EgfrEntry entry, int row, const AgeBasis& basis)
{
    // The sex and the age belong to the whole course, so they keep row -1. Height and weight are
    // never filled in for a row; they share the creatinine's cell only to complete the switch.
    switch (entry) {
    case EgfrEntry::Sex:
        return {F::Sex};
    case EgfrEntry::CystatinC:
        return {F::CystatinC, row};
    case EgfrEntry::Age:
        return {basis.birth ? F::BirthDate : F::AgeAtFirst};
    case EgfrEntry::Creatinine:
    case EgfrEntry::Height:
    case EgfrEntry::Weight:
        break;
    }
    return {F::Creatinine, row};
}

// The warnings of the dates, each once, with the dates it was raised on.
QStringList dateWarnings(const QList<TrendPoint>& points)
{
    // The two lists run in step: dates[i] holds the days of texts[i]. A warning keeps the place
    // where it first came up, and its days follow the order of the points.
    QStringList texts;
    QList<QStringList> dates;
    for (const TrendPoint& point : points) {
        for (const QString& warning : point.egfr.warnings) {
            qsizetype at = texts.indexOf(warning);
            if (at < 0) {
                at = texts.size();
                texts << warning;
                dates << QStringList();
            }
            dates[at] << isoDateText(point.date);
        }
    }
    QStringList warnings;
    for (qsizetype i = 0; i < texts.size(); ++i)
        warnings << texts[i] + u"（"_s + dates[i].join(u"、"_s) + u"）"_s;
    return warnings;
}

// The figure must have a row in egfrTrendFigures, which gives its pattern and labels.
void addFigure(FormResult& result, Figure figure, double number)
{
    result.figures.append({rowOf(egfrTrendFigures, figure), number, {}});
}

// The course's figures from its points, in the order of the table, and the note of what is not
// given.
void addCourse(EgfrTrendResult& result)
{
    // The points must be sorted by date and not empty, since front and back are taken as the start
    // and the end of the course.
    const QList<TrendPoint>& points = result.points;
    const TrendPoint& first = points.front();
    const TrendPoint& last = points.back();
    FormResult& summary = result.summary;
    addFigure(summary, Figure::TrendValueCount, double(points.size()));
    addFigure(summary, Figure::TrendYears, yearsSince(first.date, last.date));
    std::optional<double> change;
    if (points.size() >= 2) {
        // Both ends are the rounded values, and every point has one because its creatinine passed
        // the form's checks. From 60.0 to 45.0 the change is -25 %.
        const double from = *first.shown(Figure::EgfrCreatinine);
        change = (*last.shown(Figure::EgfrCreatinine) - from) / from * 100.0;
        addFigure(summary, Figure::EgfrChangePercent, *change);
    }

    // Either condition is enough: three values within a month pass, and so do two values two
    // completed years apart. A single value spans 0 years and gets no slope.
    const bool enough = points.size() >= leastValuesForSlope ||
                        completedYears(first.date, last.date) >= leastYearsForSlope;
    if (enough) {
        std::vector<double> years;
        std::vector<double> values;
        for (const TrendPoint& point : points) {
            years.push_back(yearsSince(first.date, point.date));
            values.push_back(*point.shown(Figure::EgfrCreatinine));
        }
        result.line = leastSquaresLine(years, values);
    }
    std::optional<double> slope;
    if (result.line) {
        slope = result.line->slope;
        addFigure(summary, Figure::EgfrSlope, *slope);
        // A line may come without an interval, and then the slope stands alone with a note. A
        // slope of -3.0 with a half width of 1.2 gives the bounds -4.2 and -1.8.
        if (const std::optional<double> halfWidth = result.line->slopeHalfWidth95) {
            addFigure(summary, Figure::EgfrSlopeLower, *slope - *halfWidth);
            addFigure(summary, Figure::EgfrSlopeUpper, *slope + *halfWidth);
        } else {
            result.slopeNote = u"傾きの95%信頼区間は3点以上の値から求めます"_s;
        }
    } else if (enough) {
        result.slopeNote = u"傾きは異なる日付の値から求めます（すべて同じ日付です）"_s;
    } else {
        result.slopeNote = u"傾きは3点以上の値か2年以上にわたる値から求めます（%1点、観察期間%2）"_s
                               .arg(points.size())
                               .arg(periodText(first.date, last.date));
    }
    // The warnings judge the numbers as rounded for display, so they cannot contradict the figures
    // beside them. A figure that was not added is passed on as nullopt.
    const auto shown = [&summary](Figure figure) {
        const FigureValue* value = summary.value(figure);
        return value ? std::optional(shownValue(value->number, value->row->pattern)) : std::nullopt;
    };
    summary.warnings = trendWarnings(shown(Figure::EgfrChangePercent), shown(Figure::EgfrSlope),
                                     completedYears(first.date, last.date));
    summary.warnings << dateWarnings(points);
}

} // namespace

std::optional<double> TrendPoint::shown(Figure figure) const
{
    const FigureValue* value = egfr.value(figure);
    return value ? std::optional(shownValue(value->number, value->row->pattern)) : std::nullopt;
}

double yearsSince(QDate first, QDate date)
{
    return double(first.daysTo(date)) / daysPerYear;
}

QString periodText(QDate first, QDate last)
{
    // Calendar months are counted first, then one is taken back if the last is not complete: 20
    // January to 10 February counts 1, drops to 0 and is given as 21 days. The last date must not
    // precede the first.
    int months = (last.year() - first.year()) * 12 + last.month() - first.month();
    // QDate::addMonths takes the 31st to a shorter month's last day, as completedYears does.
    if (first.addMonths(months) > last)
        --months;
    if (months == 0)
        return u"%1日"_s.arg(first.daysTo(last));
    QString text;
    if (months >= 12)
        text += u"%1年"_s.arg(months / 12);
    if (months % 12 != 0)
        text += u"%1か月"_s.arg(months % 12);
    return text;
}

EgfrTrendOutcome computeEgfrTrend(const EgfrTrendEntries& entries)
{
    AgeBasis basis;
    if (std::optional<Failure> failure = checkAge(entries, basis))
        return *failure;
    if (!entries.sex)
        return Failure{{F::Sex}, egfrMessage::sexNotChosen.toString()};
    std::vector<DatedRow> dated;
    if (std::optional<Failure> failure = checkRows(entries, basis, dated))
        return *failure;
    // The rows may stand in any order, so the earliest date is searched for. checkRows has made
    // sure that there is at least one.
    const QDate first = std::ranges::min(dated, {}, &DatedRow::date).date;

    EgfrTrendResult result;
    // Each row is computed in the order of the table, so that the first row at fault is named.
    for (const DatedRow& row : dated) {
        // Fresh entries for each row: height, weight and the rounding up of the creatinine keep
        // their defaults.
        EgfrEntries egfr;
        egfr.sex = entries.sex;
        const double age = ageOn(basis, first, row.date);
        egfr[EgfrEntry::Age] = ageText(age);
        egfr[EgfrEntry::Creatinine] = entries.rows[row.row].creatinine;
        egfr[EgfrEntry::CystatinC] = entries.rows[row.row].cystatinC;
        FormOutcome<EgfrEntry> outcome = computeEgfr(egfr);
        if (const auto* failure = std::get_if<FormFailure<EgfrEntry>>(&outcome))
            return Failure{entryOf(failure->entry, row.row, basis), failure->message.toString()};
        result.points.append({row.row, row.date, age, std::move(std::get<FormResult>(outcome))});
    }
    // Stable, so that values of one day keep the order of their rows, which also decides the first
    // and the last value when days coincide.
    std::ranges::stable_sort(result.points, {}, &TrendPoint::date);
    addCourse(result);
    return result;
}

Record egfrTrendRecord(const EgfrTrendEntries& entries, const EgfrTrendResult& result)
{
    // The entries must have passed computeEgfrTrend, as the sex is read without a check. The
    // summary's warnings already include those of the dates.
    Record record{egfrTrendTitle.toString(),
                  {recordedSex(adultSexName(*entries.sex).toString())},
                  {},
                  result.summary.warnings};
    if (const std::optional<QDate> birth = calendarDate(entries.birthDate))
        record.inputs << RecordValue{u"生年月日"_s, isoDateText(*birth), {}};
    else
        record.inputs << RecordValue{u"初回の年齢"_s, entries.ageAtFirst.trimmed(), u"歳"_s};
    for (const TrendPoint& point : result.points) {
        const TrendRowTexts& row = entries.rows[point.row];
        QString values = u"血清Cr %1 mg/dL"_s.arg(row.creatinine.trimmed());
        if (!isEmptyEntry(row.cystatinC))
            values += u"、シスタチンC %1 mg/L"_s.arg(row.cystatinC.trimmed());
        QStringList egfrs;
        // An eGFR with no text is named only when it is marked incalculable; one that was not
        // asked for, such as eGFRcys without cystatin C, is left out.
        for (const FigureRow* figure : {&gfrFigure::creatinine, &gfrFigure::cystatinC}) {
            if (const QString text = point.egfr.text(figure->figure); !text.isEmpty())
                egfrs << figure->recordLabel.toString() + u' ' + text;
            else if (point.egfr.isIncalculable(figure->figure))
                egfrs << figure->recordLabel.toString() + u' ' + incalculableText.toString();
        }
        record.results << RecordValue{
            u"%1（%2歳）"_s.arg(isoDateText(point.date), ageText(point.age)),
            values + u"："_s + egfrs.join(u"、"_s), gfrFigure::creatinine.unit.toString()};
    }
    record.results << recordedResults(egfrTrendFigures, result.summary);
    if (!result.slopeNote.isEmpty())
        record.results << RecordValue{result.slopeNote, {}, {}};
    return record;
}
