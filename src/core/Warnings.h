#pragma once

#include "core/EntryChecks.h"
#include "core/Equations.h"
#include "core/Form.h"

#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

// What a calculation names beside its results when a value it was given is possible but
// suspicious: a value out of the range the equations were made for, or in another unit than the
// field takes. The result is still shown.

// The quantities a warning looks at.
enum class Measure {
    Age,
    Creatinine,
    Weight,
    Height,
    Albumin,
    CystatinC,
    Beta2Microglobulin,
    // What a timed urine collection gives, scaled to a day: mL/day, and mg/kg/day of creatinine.
    UrineVolumePerDay,
    CreatinineExcretionPerKg,
};

struct MeasuredValue {
    Measure measure;
    double value;
};

// Whose values they are: some limits are those of an adult's values (Cockcroft & Gault, Jelliffe,
// Sanaka, the adults' eGFR), and some those of the ranges the children's eGFR equations were made
// for, which also depend on the sex; a measured clearance may be a child's or an adult's.
enum class WarningScope { Adult, Paediatric, PaediatricEgfr, MeasuredClearance };

struct WarnedPatient {
    WarningScope scope;
    std::optional<Sex> sex = std::nullopt;
};

// The warnings of the values given, in the order of the table; the age warnings are those of the
// equations for adults. With a height and a weight, also their body-mass index. A value at a
// limit itself raises none.
QStringList rangeWarnings(std::span<const MeasuredValue> values, const WarnedPatient& patient);

// The same for values written out where they are passed:
// rangeWarnings({{Measure::Age, 60.0}}, {WarningScope::Adult}).
template <std::size_t N>
QStringList rangeWarnings(const MeasuredValue (&values)[N], const WarnedPatient& patient)
{
    return rangeWarnings(std::span<const MeasuredValue>(values), patient);
}

// The warnings of a form's optional entries, of those that were given, each read as the quantity
// it is paired with.
template <class Entries, class Entry, std::size_t N>
QStringList givenEntryWarnings(const Entries& entries,
                               const std::array<std::pair<Measure, Entry>, N>& measured,
                               const WarnedPatient& patient)
{
    QVarLengthArray<MeasuredValue, N> values;
    for (const auto& [measure, entry] : measured) {
        if (const std::optional<double> value = givenValue(entries, entry))
            values << MeasuredValue{measure, *value};
    }
    return rangeWarnings(values, patient);
}

// Two eGFRs of the same patient, as shown (mL/min/1.73 m²), that differ by more than 30 %.
std::optional<QString> markerDisagreement(double creatinineBased, double cystatinBased);

// Whether a form's figures are estimates from a marker or come from a measured clearance.
enum class RenalFunctionKind { Estimated, Measured };

// A clearance or an eGFR above 200 as it is shown (mL/min, or mL/min/1.73 m²): more than any
// kidneys filter, so an entry is likely in another unit, or a slip. Said once, however many
// figures are that high, in the words of the kind of the form's figures.
std::optional<QString> highRenalFunction(std::span<const FigureValue> figures,
                                         RenalFunctionKind kind);

// A marker's eGFR that has no possible value (0 or below), beside another marker's that has:
// "注意：eGFRcysが算出できない低値です（シスタチンCの値を確認して下さい）".
QString incalculableWarning(QStringView estimate, QStringView marker);

// The children's eGFRcreat under 3 months of age, younger than the children its factor for the
// first two years was fitted on.
inline constexpr double youngestFittedMonths = 3.0;
inline constexpr QStringView youngerThanFittedWarning =
    u"注意：生後3か月未満です（2歳未満の補正係数Rは生後4か月以降のデータから求められています）";

// What a patient's course says of the kidneys: a fall from the first eGFR of 40 % or more, else of
// 30 % or more (the change as shown, in per cent), and a slope below −5 mL/min/1.73 m² a year (as
// shown), KDIGO's rapid progression. Each nullopt where the course does not give it. Where its
// values span less than a year (years, completed, from the first date to the last), the slope is
// said to be a guide only ("注意：観察期間が1年未満のため傾きは参考値です") and is no rapid
// progression.
QStringList trendWarnings(std::optional<double> changePercent, std::optional<double> slope,
                          int years);
