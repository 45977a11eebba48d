#include "core/JelliffeForm.h"

#include "core/ClearancePage.h"
#include "core/Warnings.h"

using namespace Qt::StringLiterals;

namespace {

using E = JelliffeEntry;

constexpr auto checks =
    clearanceChecks<JelliffeEntries, E>({{{E::Age, &quantity::age},
                                          {E::Weight, &quantity::weight},
                                          {E::Creatinine, &quantity::creatinine}}});

constexpr std::array<RecordedEntry<E>, 3> recorded{{
    {E::Age, u"年齢", u"歳"},
    {E::Weight, u"体重", u"kg"},
    {E::Creatinine, u"血清Cr値", u"mg/dL"},
}};

} // namespace

FormOutcome<E> evaluateJelliffe(const JelliffeEntries& entries)
{
    if (auto failure = firstFailure(checks, entries))
        return *failure;
    const bool female = entries.sex == Sex::Female;
    const Jelliffe r =
        jelliffe(entryValue(entries[E::Age]), entryValue(entries[E::Weight]),
                 entryValue(entries[E::Creatinine]), female ? jelliffeFemaleFactor : 1.0f);
    ClearanceRecord record{u"Jelliffe式", recordedInputs(recorded, entries)};
    record.inputs << recordedSex(female ? u"女性"_s : u"男性"_s);
    const QStringList warnings =
        rangeWarnings({{Measure::Age, checkedValue(entries, E::Age)},
                       {Measure::Weight, checkedValue(entries, E::Weight)},
                       {Measure::Creatinine, checkedValue(entries, E::Creatinine)}});
    return clearanceOutcome(record, ImpossibleEstimateAt<E>{E::Age, E::Creatinine}, r.estimate,
                            r.estimateFor70kg, warnings);
}
