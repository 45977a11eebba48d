#pragma once

// What the four clearance equations share: checks that look at every entry for emptiness and then
// at every value; the estimate in mL/min and L/hr (and, for Jelliffe, for 70 kg), shown only when
// it is a possible clearance; and a record of the same shape.

#include "core/EntryChecks.h"
#include "core/Equations.h"
#include "core/Form.h"
#include "core/Quantity.h"
#include "core/ResultText.h"
#include "core/Warnings.h"

#include <QStringList>
#include <array>
#include <optional>

// The figures of the clearance equations, in the order of their records: each gives the first two;
// Jelliffe also the third.
// clang-format off
inline constexpr std::array<FigureRow, 3> clearanceFigures{{
    {Figure::ClearanceMlPerMin, oneDecimalPattern, u"推定CLcr", u"mL/min", u"clcr_ml_min", {},
     u"推定クレアチニン・クリアランス値 (mL/min)"},
    {Figure::ClearanceLitresPerHour, twoDecimalsPattern, u"推定CLcr", u"L/hr", u"clcr_l_hr", {},
     u"推定クレアチニン・クリアランス値 (L/hr)"},
    {Figure::ClearanceMlPerMinFor70kg, oneDecimalPattern, u"体重70kgあたり", u"mL/min",
     u"clcr_70kg_ml_min", {}, u"体重70kgあたりの推定クレアチニン・クリアランス値 (mL/min/70kg)"},
}};
// clang-format on

// The estimate in mL/min and L/hr, as every clearance equation gives it.
inline constexpr std::span<const FigureRow> clearanceEstimateFigures =
    std::span(clearanceFigures).first(2);

template <class Entry> struct QuantityEntry {
    Entry entry;
    const Quantity* quantity;
};

// Every entry for emptiness first, then every value, each pass in its own order.
template <class Entries, class Entry>
constexpr std::array<EntryCheck<Entries, Entry>, 6>
clearanceChecks(const std::array<QuantityEntry<Entry>, 3>& emptinessOrder,
                const std::array<QuantityEntry<Entry>, 3>& valueOrder)
{
    std::array<EntryCheck<Entries, Entry>, 6> checks{};
    for (std::size_t i = 0; i < 3; ++i) {
        checks[i] = {emptinessOrder[i].entry, emptinessOrder[i].quantity->emptyMessage,
                     &emptyAt<Entries, Entry>};
        checks[i + 3] = {valueOrder[i].entry, valueOrder[i].quantity->invalidMessage,
                         &notPositiveAt<Entries, Entry>};
    }
    return checks;
}

// The checks of an equation that looks at its entries in the same order in both passes.
template <class Entries, class Entry>
constexpr std::array<EntryCheck<Entries, Entry>, 6>
clearanceChecks(const std::array<QuantityEntry<Entry>, 3>& order)
{
    return clearanceChecks<Entries, Entry>(order, order);
}

// The estimate in mL/min and in L/hr, and the one for 70 kg where the equation gives it, added to
// the outcome with the warnings; an estimate that is no possible clearance makes it the failure at,
// and one too long to be read the failure at the longest entry.
template <class Entry>
FormOutcome<Entry> clearanceOutcome(ImpossibleAt<Entry> at, Entry longest, float estimate,
                                    const std::optional<float>& estimateFor70kg,
                                    const QStringList& warnings)
{
    FormOutcome<Entry> outcome;
    FigureAdder<Entry> add(outcome, clearanceFigures, longest);
    add.add(Figure::ClearanceMlPerMin, double(estimate), at);
    add.add(Figure::ClearanceLitresPerHour, litresPerHour(estimate), at);
    if (estimateFor70kg)
        add.add(Figure::ClearanceMlPerMinFor70kg, double(*estimateFor70kg), at);
    if (!add.failed()) {
        add.result().warnings = warnings;
        if (const auto high = highRenalFunction(add.result().figures, RenalFunctionKind::Estimated))
            add.result().warnings << *high;
    }
    return outcome;
}

// The record of a clearance calculation: its title, its entries' values in the record's order,
// then its figures and warnings.
Record clearanceRecord(QStringView title, const QList<RecordValue>& inputs,
                       const FormResult& result);
