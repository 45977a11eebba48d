#include "core/SanakaForm.h"

#include "core/ClearancePage.h"
#include "core/Warnings.h"

using namespace Qt::StringLiterals;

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

FormOutcome<E> evaluateSanaka(const SanakaEntries& entries)
{
    if (auto failure = firstFailure(checks, entries))
        return *failure;
    const Sanaka r = sanaka(entries.sex, entryValue(entries[E::Weight]),
                            entryValue(entries[E::Albumin]), entryValue(entries[E::Creatinine]));
    ClearanceRecord record{u"Sanaka式", recordedInputs(recorded, entries)};
    record.inputs << recordedSex(entries.sex == Sex::Female ? u"女性"_s : u"男性"_s);
    const QStringList warnings =
        rangeWarnings({{Measure::Creatinine, checkedValue(entries, E::Creatinine)},
                       {Measure::Weight, checkedValue(entries, E::Weight)},
                       {Measure::Albumin, checkedValue(entries, E::Albumin)}});
    return clearanceOutcome(record, ImpossibleEstimateAt<E>{E::Weight, E::Creatinine}, r.estimate,
                            std::nullopt, warnings);
}
