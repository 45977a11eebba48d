#include "core/Warnings.h"

#include "core/BodyWeight.h"
#include "core/ResultText.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

enum class Side { Below, Above };

struct RangeWarning {
    Measure measure;
    Side side;
    double limit;
    QStringView text;
};

// clang-format off
constexpr std::array<RangeWarning, 10> rangeTable{{
    {Measure::Age,        Side::Above, 120.0, u"注意：年齢が120歳を超えています"},
    {Measure::Age,        Side::Below, 18.0,  u"注意：18歳未満です（小児には小児の式を使って下さい）"},
    {Measure::Creatinine, Side::Above, 20.0,  u"注意：血清Cr値が20 mg/dLを超えています（µmol/Lの値ではありませんか）"},
    {Measure::Creatinine, Side::Below, 0.1,   u"注意：血清Cr値が0.1 mg/dL未満です"},
    {Measure::Weight,     Side::Above, 300.0, u"注意：体重が300 kgを超えています"},
    {Measure::Height,     Side::Below, 30.0,  u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"},
    {Measure::Height,     Side::Above, 230.0, u"注意：身長が30〜230 cmの範囲にありません（cmで入力して下さい）"},
    {Measure::Albumin,    Side::Above, 6.0,   u"注意：血清アルブミン値が6 g/dLを超えています（g/Lの値ではありませんか）"},
    {Measure::Albumin,    Side::Below, 1.0,   u"注意：血清アルブミン値が1 g/dL未満です"},
    {Measure::CystatinC,  Side::Above, 10.0,  u"注意：シスタチンCが10 mg/Lを超えています"},
}};
// clang-format on

constexpr double lowestBodyMassIndex = 10.0;
constexpr double highestBodyMassIndex = 60.0;
constexpr double lowestMarkerRatio = 0.7;
constexpr double highestMarkerRatio = 1.3;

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

QStringList rangeWarnings(std::span<const MeasuredValue> values)
{
    QStringList warnings;
    // The measures given, so that a row of one not given is passed over at once.
    unsigned given = 0;
    for (const MeasuredValue& value : values)
        given |= 1u << unsigned(value.measure);
    for (const RangeWarning& row : rangeTable) {
        if (!(given & (1u << unsigned(row.measure))))
            continue;
        const std::optional<double> value = valueOf(values, row.measure);
        // The height's two limits say the same thing.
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
