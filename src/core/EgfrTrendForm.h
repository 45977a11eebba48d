#pragma once

#include "core/Equations.h"
#include "core/Form.h"
#include "core/LinearFit.h"
#include "core/ResultText.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <variant>

// A patient's course: the Japanese eGFR (the eGFR form's, by its own checks and warnings) at each
// date of a table of serum creatinine values, with cystatin C where given, the age on each date
// from the birth date or from the age at the first date; the slope of eGFRcreat by least squares
// with its 95 % confidence interval, and the change from the first value to the last.

// Where an entry stands: the sex, the birth date or the age at the first date, or a cell of the
// table, by its row (counted from 0, blank rows among them) and its column; the table as a whole,
// where no row is given, has row -1.
enum class TrendField { Sex, BirthDate, AgeAtFirst, Date, Creatinine, CystatinC };

struct TrendEntry {
    TrendField field;
    int row = -1;
    friend bool operator==(const TrendEntry&, const TrendEntry&) = default;
};

// One row of the table, as typed or pasted.
struct TrendRowTexts {
    QString date;
    QString creatinine;
    QString cystatinC;
};

struct EgfrTrendEntries {
    // None until one is chosen.
    std::optional<Sex> sex;
    // One of the two is given.
    QString birthDate;
    QString ageAtFirst;
    // A row left blank is passed over.
    QList<TrendRowTexts> rows;
    // The day the course is computed on: no value can be dated after it.
    QDate today = QDate::currentDate();
};

// The most rows a course takes, blank ones not counted.
inline constexpr int trendMaximumRows = 100;

namespace trendMessage {
inline constexpr QStringView noAge = u"生年月日か初回の年齢を入力して下さい";
inline constexpr QStringView bothAges = u"生年月日と初回の年齢はどちらか一方を入力して下さい";
inline constexpr QStringView birthDate =
    u"生年月日を正しく入力して下さい（1950-04-01、1950/4/1、昭和25年4月1日の形で）";
inline constexpr QStringView noRows = u"日付と血清Cr値を入力して下さい";
// With the number of rows given.
inline constexpr QStringView tooManyRows = u"値は100件まで入力できます（%1件あります）";
inline constexpr QStringView noDate = u"日付を入力して下さい";
inline constexpr QStringView date = u"日付を正しく入力して下さい（2024-04-01、2024/4/1、"
                                    u"2024年4月1日、令和6年4月1日の形で）";
inline constexpr QStringView dateBefore1900 = u"日付が1900年より前になっています";
inline constexpr QStringView dateBeforeBirth = u"日付が生年月日より前になっています";
inline constexpr QStringView dateAfterToday = u"日付が今日より後になっています";
} // namespace trendMessage

// The title of the calculation's record, and of its window.
inline constexpr QStringView egfrTrendTitle = u"eGFRの推移";

// The unit of a slope.
inline constexpr QStringView slopeUnit = u"mL/min/1.73 m²/年";

// The figures of the course as a whole; each date's eGFRs are the eGFR form's.
// clang-format off
inline constexpr std::array<FigureRow, 6> egfrTrendFigures{{
    {Figure::TrendValueCount, wholeNumberPattern, u"値の数", u"点", u"values", u"値の数",
     u"値の数"},
    {Figure::TrendYears, oneDecimalPattern, u"観察期間", u"年", u"years", u"観察期間",
     u"観察期間 (年)"},
    {Figure::EgfrChangePercent, oneDecimalPattern, u"初回からの変化 (eGFRcreat)", u"%",
     u"egfr_change_percent", u"初回からの変化", u"初回から最終までのeGFRcreatの変化 (%)"},
    {Figure::EgfrSlope, oneDecimalPattern, u"eGFRcreatの傾き", slopeUnit, u"egfr_slope",
     u"傾き", u"eGFRcreatの傾き (mL/min/1.73m²/年)"},
    {Figure::EgfrSlopeLower, oneDecimalPattern, u"傾きの95%信頼区間 下限", slopeUnit,
     u"egfr_slope_ci_lower", u"95%信頼区間", u"傾きの95%信頼区間の下限"},
    {Figure::EgfrSlopeUpper, oneDecimalPattern, u"傾きの95%信頼区間 上限", slopeUnit,
     u"egfr_slope_ci_upper", u"〜", u"傾きの95%信頼区間の上限"},
}};
// clang-format on

// One date of the course, computed by the eGFR form.
struct TrendPoint {
    // Its row in the entries' table.
    int row;
    QDate date;
    double age;
    // eGFRcreat, and eGFRcys where a cystatin C was given, with their warnings.
    FormResult egfr;

    // The eGFR as it is shown, which the fit and the change take; nullopt when not given.
    std::optional<double> shown(Figure figure) const;
};

struct EgfrTrendResult {
    // In the order of their dates, those of one day in the order of their rows.
    QList<TrendPoint> points;
    // The figures of the course, and every warning: of the course first, then of the dates.
    FormResult summary;
    // Why the slope, or its interval, is not given; empty when both are.
    QString slopeNote;
    // eGFRcreat against the years since the first date, where a slope is given.
    std::optional<FittedLine> line;
};

// A check failed: where, and why (a message that may hold the number of rows given).
struct TrendFailure {
    TrendEntry entry;
    QString message;
};

using EgfrTrendOutcome = std::variant<TrendFailure, EgfrTrendResult>;

// The years from the first date to the date, as the slope counts them: days over 365.25.
double yearsSince(QDate first, QDate date);

// The time from the first date to the last in completed years and months ("1年11か月", "11か月",
// "1年"), or in days within a month ("15日"): as the slope's rule of two years counts it.
QString periodText(QDate first, QDate last);

// Checks the entries in the order of the window (the age, the sex, then the table row by row)
// and, when they pass, gives each date's eGFR and the course's figures.
EgfrTrendOutcome computeEgfrTrend(const EgfrTrendEntries& entries);

// The record: the sex and the age as given, one line per date with its values and eGFRs, the
// course's figures and why a slope is missing, and the warnings.
Record egfrTrendRecord(const EgfrTrendEntries& entries, const EgfrTrendResult& result);
