#pragma once

#include <QStringList>
#include <QStringView>
#include <cstddef>
#include <optional>
#include <span>

// What a calculation names beside its results when a value it was given is possible but
// suspicious: a value out of the range the equations were made for, or in another unit than the
// field takes. The result is still shown.

// The quantities a warning looks at.
enum class Measure { Age, Creatinine, Weight, Height, Albumin, CystatinC };

struct MeasuredValue {
    Measure measure;
    double value;
};

// The warnings of the values given, in the order of the table; the age warnings are those of the
// equations for adults. With a height and a weight, also their body-mass index. A value at a
// limit itself raises none.
QStringList rangeWarnings(std::span<const MeasuredValue> values);

// The same for values written out where they are passed: rangeWarnings({{Measure::Age, 60.0}}).
template <std::size_t N> QStringList rangeWarnings(const MeasuredValue (&values)[N])
{
    return rangeWarnings(std::span<const MeasuredValue>(values));
}

// Two eGFRs of the same patient, as shown (mL/min/1.73 m²), that differ by more than 30 %.
std::optional<QString> markerDisagreement(double creatinineBased, double cystatinBased);
