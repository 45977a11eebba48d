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
EstimateProblem estimateProblem(float estimate, std::optional<float> estimateFor70kg);

// The estimate in mL/min and in L/hr, and the one for 70 kg where the equation gives it, as shown
// and recorded with the warnings; the estimates must be possible ones.
Calculated clearanceResults(const ClearanceRecord& record, float estimate,
                            std::optional<float> estimateFor70kg, const QStringList& warnings);

// The outcome of a clearance calculation whose checks passed: its results, or the failure at the
// entry that made the estimate impossible.
template <class Entry>
FormOutcome<Entry> clearanceOutcome(const ClearanceRecord& record, ImpossibleEstimateAt<Entry> at,
                                    float estimate, std::optional<float> estimateFor70kg,
                                    const QStringList& warnings)
{
    switch (estimateProblem(estimate, estimateFor70kg)) {
    case EstimateProblem::NotPositive:
        return FormFailure<Entry>{at.notPositive, noEstimateMessage};
    case EstimateProblem::NotFinite:
        return FormFailure<Entry>{at.notFinite, noEstimateMessage};
    case EstimateProblem::None:
        break;
    }
    return clearanceResults(record, estimate, estimateFor70kg, warnings);
}
