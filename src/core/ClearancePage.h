#pragma once

// What the four clearance equations share: checks that look at every entry for emptiness and then
// at every value, an estimate in mL/min and L/hr (and, for Jelliffe, for 70 kg) that is shown
// only when it is a possible clearance, and a record of the same shape.

#include "core/EntryChecks.h"
#include "core/Form.h"
#include "core/Quantity.h"

#include <QStringList>
#include <array>
#include <optional>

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

// The entry to look at when the entries gave an estimate that is no clearance: 0 or below (an
// age past the equation's end), or not a finite number (a creatinine close to 0).
template <class Entry> struct ImpossibleEstimateAt {
    Entry notPositive;
    Entry notFinite;
};

// What a clearance calculation's record says beside its figures.
struct ClearanceRecord {
    QStringView title;
    // The entries' values, in the record's order.
    QList<RecordValue> inputs;
};

enum class EstimateProblem { None, NotPositive, NotFinite };

// Whether the estimates can be shown: a clearance is a finite number above 0.
EstimateProblem estimateProblem(float estimate, const std::optional<float>& estimateFor70kg);

// The estimate in mL/min and in L/hr, and the one for 70 kg where the equation gives it, with the
// warnings, written into computed; the estimates must be possible ones.
void setClearanceFigures(Computed& computed, float estimate,
                         const std::optional<float>& estimateFor70kg, const QStringList& warnings);

// What a clearance calculation whose checks passed comes to: its figures, or the failure at the
// entry that made the estimate impossible.
template <class Entry>
ComputedOutcome<Entry> clearanceOutcome(ImpossibleEstimateAt<Entry> at, float estimate,
                                        const std::optional<float>& estimateFor70kg,
                                        const QStringList& warnings)
{
    // One outcome, made where it is returned, so that the figures are not copied on their way.
    ComputedOutcome<Entry> outcome(std::in_place_type<Computed>);
    switch (estimateProblem(estimate, estimateFor70kg)) {
    case EstimateProblem::NotPositive:
        outcome = FormFailure<Entry>{at.notPositive, noEstimateMessage};
        break;
    case EstimateProblem::NotFinite:
        outcome = FormFailure<Entry>{at.notFinite, noEstimateMessage};
        break;
    case EstimateProblem::None:
        setClearanceFigures(std::get<Computed>(outcome), estimate, estimateFor70kg, warnings);
        break;
    }
    return outcome;
}

// The record of a clearance calculation as its page shows it.
Record clearanceRecordOf(const ClearanceRecord& record, const Calculated& calculated);

// A clearance calculation as its page shows it: the figures in words, and the record of the
// entries recordOf() gives.
template <class Entry, class RecordOf>
FormOutcome<Entry> clearanceCalculated(const ComputedOutcome<Entry>& outcome, RecordOf recordOf)
{
    return calculatedOf(outcome, [&recordOf](const Calculated& calculated) {
        return clearanceRecordOf(recordOf(), calculated);
    });
}
