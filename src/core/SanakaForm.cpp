/*
 * Checks the entered weight, albumin and creatinine, computes a clearance estimate for the chosen
 * sex, and builds the record of a result. The computation stops at the first failed check, so the
 * equation and the range warnings see only entries that passed. The record is built separately,
 * from the same entries and the finished result.
 */
#include "core/SanakaForm.h"

#include "core/Warnings.h"

namespace {

using E = SanakaEntry;

// Albumin first.
constexpr auto checks =
    clearanceChecks<SanakaEntries, E>({{{E::Albumin, &quantity::albumin},
                                        {E::Weight, &quantity::weight},
                                        {E::Creatinine, &quantity::creatinine}}});

constexpr std::array<RecordedEntry<E>, 3> recorded{{
    {E::Weight, u"体重", u"kg"},
    {E::Albumin, u"血清アルブミン値", u"g/dL"},
    {E::Creatinine, u"血清Cr値", u"mg/dL"},
}};

} // namespace

FormOutcome<E> computeSanaka(const SanakaEntries& entries)
{
    // The checkedValue calls below rely on this early return: they run only once every check has
    // passed.
    if (auto failure = firstFailure(checks, entries))
        return *failure;
    const double weight = checkedValue(entries, E::Weight);
    const double albumin = checkedValue(entries, E::Albumin);
    const double creatinine = checkedValue(entries, E::Creatinine);
    // The equation takes the values through toSingle, while the range warnings below take the
    // doubles themselves.
    const Sanaka r = sanaka(entries.sex, toSingle(weight), toSingle(albumin), toSingle(creatinine));
    const QStringList warnings = rangeWarnings(
        {{Measure::Creatinine, creatinine}, {Measure::Weight, weight}, {Measure::Albumin, albumin}},
        {WarningScope::Adult});
    return clearanceOutcome(ImpossibleAt<E>{E::Weight, E::Creatinine}, longestEntry(entries),
                            r.estimate, std::nullopt, warnings);
}

Record sanakaRecord(const SanakaEntries& entries, const FormResult& result)
{
    return clearanceRecord(u"Sanaka式",
                           recordedInputs(recorded, entries)
                               << recordedSex(adultSexName(entries.sex).toString()),
                           result);
}
