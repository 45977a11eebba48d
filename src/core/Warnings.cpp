#include "core/Warnings.h"

#include "core/BodyWeight.h"
#include "core/ResultText.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

enum class Side { Below, Above };

// The scopes a row concerns.
constexpr unsigned scopeBit(WarningScope scope)
{
    return 1u << unsigned(scope);
}
constexpr unsigned adults = scopeBit(WarningScope::Adult);
constexpr unsigned children = scopeBit(WarningScope::Paediatric);
constexpr unsigned childrensEgfr = scopeBit(WarningScope::PaediatricEgfr);
constexpr unsigned measured = scopeBit(WarningScope::MeasuredClearance);
constexpr unsigned everyone = adults | children | childrensEgfr | measured;

struct RangeWarning {
    Measure measure;
    Side side;
    double limit;
    QStringView text;
    unsigned scopes = everyone;
    // The sex whose limit it is; every sex's when none.
    std::optional<Sex> sex = std::nullopt;
};

// The creatinine's text writes the Greek mu (U+03BC): the micro sign (U+00B5) has no code in
// Shift_JIS, and a CSV file written in it would show "?".
// clang-format off
constexpr std::array<RangeWarning, 21> rangeTable{{
    {Measure::Age,        Side::Above, 120.0, u"注意：年齢が120歳を超えています"},
    {Measure::Age,        Side::Below, 18.0,  u"注意：18歳未満です（小児には小児の式を使って下さい）"},
    {Measure::Creatinine, Side::Above, 20.0,  u"注意：血清Cr値が20 mg/dLを超えています（μmol/Lの値ではありませんか）", adults | children | measured},
    // A child's creatinine in μmol/L is below the adults' limit.
    {Measure::Creatinine, Side::Above, 5.0,   u"注意：血清Cr値が5 mg/dLを超えています（μmol/Lの値ではありませんか）", childrensEgfr},
    {Measure::Creatinine, Side::Below, 0.1,   u"注意：血清Cr値が0.1 mg/dL未満です"},
    {Measure::Weight,     Side::Above, 300.0, u"注意：体重が300 kgを超えています"},
    {Measure::Weight,     Side::Below, 25.0,  u"注意：体重が25 kg未満です（成人の体重か確認して下さい）", adults},
    {Measure::Height,     Side::Below, 30.0,  u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"},
    {Measure::Height,     Side::Above, 230.0, u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"},
    // Where the reference-creatinine polynomials were made for: the girls' peaks there and falls.
    {Measure::Height,     Side::Above, 173.0, u"注意：身長が173 cmを超えています（女児の基準Cr値の式の範囲外です）", childrensEgfr, Sex::Female},
    {Measure::Height,     Side::Above, 195.0, u"注意：身長が195 cmを超えています（男児の基準Cr値の式の範囲外です）", childrensEgfr, Sex::Male},
    {Measure::Albumin,    Side::Above, 6.0,   u"注意：血清アルブミン値が6 g/dLを超えています（g/Lの値ではありませんか）"},
    {Measure::Albumin,    Side::Below, 1.0,   u"注意：血清アルブミン値が1 g/dL未満です"},
    {Measure::CystatinC,  Side::Above, 10.0,  u"注意：シスタチンCが10 mg/Lを超えています"},
    {Measure::CystatinC,  Side::Below, 0.3,   u"注意：シスタチンCが0.3 mg/L未満です（単位を確認して下さい）"},
    {Measure::Beta2Microglobulin, Side::Below, 0.5,  u"注意：β2ミクログロブリンが0.5〜20 mg/Lの範囲にありません（単位と血清の値か確認して下さい）"},
    {Measure::Beta2Microglobulin, Side::Above, 20.0, u"注意：β2ミクログロブリンが0.5〜20 mg/Lの範囲にありません（単位と血清の値か確認して下さい）"},
    // A collection that missed a voiding, or took in another day's, is the commonest fault of a
    // measured clearance.
    {Measure::UrineVolumePerDay, Side::Below, 400.0, u"注意：1日尿量が400〜5000 mLの範囲にありません（蓄尿の不足・過剰はありませんか）"},
    {Measure::UrineVolumePerDay, Side::Above, 5000.0, u"注意：1日尿量が400〜5000 mLの範囲にありません（蓄尿の不足・過剰はありませんか）"},
    {Measure::CreatinineExcretionPerKg, Side::Below, 10.0, u"注意：尿中Cr排泄量が10〜30 mg/kg/日の範囲にありません（蓄尿が不完全ではありませんか）"},
    {Measure::CreatinineExcretionPerKg, Side::Above, 30.0, u"注意：尿中Cr排泄量が10〜30 mg/kg/日の範囲にありません（蓄尿が不完全ではありませんか）"},
}};
// clang-format on

constexpr double highestLikelyRenalFunction = 200.0;

// What a figure above that is called: a measured clearance is no estimate.
struct HighValueWarning {
    RenalFunctionKind kind;
    QStringView text;
};
constexpr std::array<HighValueWarning, 2> highValueTable{{
    {RenalFunctionKind::Estimated,
     u"注意：推定値が200を超えています（入力値と単位を確認して下さい）"},
    {RenalFunctionKind::Measured,
     u"注意：実測CCrが200を超えています（入力値と単位を確認して下さい）"},
}};

constexpr double lowestBodyMassIndex = 10.0;
constexpr double highestBodyMassIndex = 60.0;
constexpr double lowestMarkerRatio = 0.7;
constexpr double highestMarkerRatio = 1.3;

// The falls from the first value warned of, the largest first: only the largest reached is said.
struct FallWarning {
    double percent;
    QStringView text;
};
constexpr std::array<FallWarning, 2> fallTable{{
    {40.0, u"注意：初回から40%以上低下しています"},
    {30.0, u"注意：初回から30%以上低下しています"},
}};
constexpr double rapidDeclinePerYear = -5.0;
constexpr QStringView rapidDeclineWarning =
    u"注意：eGFRの低下が年5 mL/min/1.73m²を超えています（急速な低下）";
// A slope of values within a year is a year's change only by extrapolation: KDIGO's rapid
// progression is a change seen over years.
constexpr int leastYearsForYearlyChange = 1;
constexpr QStringView shortSpanWarning = u"注意：観察期間が1年未満のため傾きは参考値です";

bool outside(Side side, double value, double limit)
{
    return side == Side::Above ? value > limit : value < limit;
}

std::optional<double> valueOf(std::span<const MeasuredValue> values, Measure measure)
{
    const auto found = std::ranges::find(values, measure, &MeasuredValue::measure);
    return found == values.end() ? std::nullopt : std::optional(found->value);
}

} // namespace

QStringList rangeWarnings(std::span<const MeasuredValue> values, const WarnedPatient& patient)
{
    QStringList warnings;
    // The measures given, so that a row of one not given is passed over at once.
    unsigned given = 0;
    for (const MeasuredValue& value : values)
        given |= 1u << unsigned(value.measure);
    for (const RangeWarning& row : rangeTable) {
        if (!(given & (1u << unsigned(row.measure))) || !(row.scopes & scopeBit(patient.scope)) ||
            (row.sex && row.sex != patient.sex))
            continue;
        const std::optional<double> value = valueOf(values, row.measure);
        // The two limits of a range say the same thing.
        if (value && outside(row.side, *value, row.limit) && !warnings.contains(row.text))
            warnings << row.text.toString();
    }
    const std::optional<double> height = valueOf(values, Measure::Height);
    const std::optional<double> weight = valueOf(values, Measure::Weight);
    if (height && weight) {
        // Decided on the index as it is shown, in the warning and in a window's BMI field.
        const double bmi = bodyMassIndex(*height, *weight);
        const double index = shownValue(bmi, oneDecimalPattern);
        if (index < lowestBodyMassIndex || index > highestBodyMassIndex)
            warnings << u"注意：身長と体重の組み合わせを確認して下さい（BMI %1）"_s.arg(
                StringFormat(bmi, oneDecimalPattern));
    }
    return warnings;
}

std::optional<QString> markerDisagreement(double creatinineBased, double cystatinBased)
{
    const double ratio = cystatinBased / creatinineBased;
    if (ratio < lowestMarkerRatio || ratio > highestMarkerRatio)
        return u"注意：eGFRcreatとeGFRcysの差が30%を超えています（筋肉量や測定値を確認して下さい）"_s;
    return std::nullopt;
}

std::optional<QString> highRenalFunction(std::span<const FigureValue> figures,
                                         RenalFunctionKind kind)
{
    const bool high = std::ranges::any_of(figures, [](const FigureValue& value) {
        return value.word.isEmpty() && isRenalFunction(*value.row) &&
               shownComparedWith(value.number, value.row->pattern, highestLikelyRenalFunction) > 0;
    });
    if (high)
        return std::ranges::find(highValueTable, kind, &HighValueWarning::kind)->text.toString();
    return std::nullopt;
}

QString incalculableWarning(QStringView estimate, QStringView marker)
{
    return u"注意：%1が算出できない低値です（%2の値を確認して下さい）"_s.arg(estimate, marker);
}

QStringList trendWarnings(std::optional<double> changePercent, std::optional<double> slope,
                          int years)
{
    QStringList warnings;
    if (changePercent) {
        const auto reached = std::ranges::find_if(
            fallTable, [&](const FallWarning& fall) { return *changePercent <= -fall.percent; });
        if (reached != fallTable.end())
            warnings << reached->text.toString();
    }
    if (slope && years < leastYearsForYearlyChange)
        warnings << shortSpanWarning.toString();
    else if (slope && *slope < rapidDeclinePerYear)
        warnings << rapidDeclineWarning.toString();
    return warnings;
}
