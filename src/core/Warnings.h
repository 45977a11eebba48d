#pragma once

#include "core/EntryChecks.h"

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

// The warnings of a form's optional entries, of those that were given, each read as the quantity
// it is paired with.
template <class Entries, class Entry, std::size_t N>
QStringList givenEntryWarnings(const Entries& entries,
                               const std::array<std::pair<Measure, Entry>, N>& measured)
{
    QVarLengthArray<MeasuredValue, N> values;
    for (const auto& [measure, entry] : measured) {
        if (const std::optional<double> value = givenValue(entries, entry))
            values << MeasuredValue{measure, *value};
    }
    return rangeWarnings(values);
}

// Two eGFRs of the same patient, as shown (mL/min/1.73 m²), that differ by more than 30 %.
std::optional<QString> markerDisagreement(double creatinineBased, double cystatinBased);
