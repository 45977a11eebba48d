/*
 * Turns a child's height, weight and creatinine into a clearance outcome and its record.
 * computePaediatric stops at the first failed check, and only past that point reads the values,
 * runs the equation and gathers the warnings. paediatricRecord then lays out the same entries
 * beside the finished result.
 */
#include "core/PaediatricForm.h"

#include "core/Equations.h"
#include "core/Warnings.h"

namespace {

using E = PaediatricEntry;

// Weight before height when looking for empty entries, but height before weight for the values.
constexpr auto checks =
    clearanceChecks<PaediatricEntries, E>({{{E::Weight, &quantity::weight},
                                            {E::Height, &quantity::height},
                                            {E::Creatinine, &quantity::creatinine}}},
                                          {{{E::Height, &quantity::height},
                                            {E::Weight, &quantity::weight},
                                            {E::Creatinine, &quantity::creatinine}}});

// The order of the record's lines, independent of the two orders in which the checks run.
constexpr std::array<RecordedEntry<E>, 3> recorded{{
    {E::Height, u"身長", u"cm"},
    {E::Weight, u"体重", u"kg"},
    {E::Creatinine, u"血清Cr値", u"mg/dL"},
}};

} // namespace

FormOutcome<E> computePaediatric(const PaediatricEntries& entries)
{
    // Must stay ahead of the checkedValue calls, which rely on entries that have passed.
    if (auto failure = firstFailure(checks, entries))
        return *failure;
    const double height = checkedValue(entries, E::Height);
    const double weight = checkedValue(entries, E::Weight);
    const double creatinine = checkedValue(entries, E::Creatinine);
    // Only the equation takes the values through toSingle; the warnings below compare the doubles
    // as read.
    const Paediatric r = paediatric(toSingle(height), toSingle(weight), toSingle(creatinine));
    const QStringList warnings = rangeWarnings(
        {{Measure::Creatinine, creatinine}, {Measure::Weight, weight}, {Measure::Height, height}},
        {WarningScope::Paediatric});
    return clearanceOutcome(ImpossibleAt<E>{E::Height, E::Creatinine}, longestEntry(entries),
                            r.estimate, std::nullopt, warnings);
}

// Checks and computes nothing itself, so entries must be the ones that result was computed from.
Record paediatricRecord(const PaediatricEntries& entries, const FormResult& result)
{
    return clearanceRecord(u"小児 (Traub & Johnson式、体表面積補正)",
                           recordedInputs(recorded, entries), result);
}
