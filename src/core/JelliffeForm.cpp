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

ComputedOutcome<E> computeJelliffe(const JelliffeEntries& entries)
{
    if (auto failure = firstFailure(checks, entries))
        return *failure;
    const double age = checkedValue(entries, E::Age);
    const double weight = checkedValue(entries, E::Weight);
    const double creatinine = checkedValue(entries, E::Creatinine);
    const Jelliffe r = jelliffe(toSingle(age), toSingle(weight), toSingle(creatinine),
                                entries.sex == Sex::Female ? jelliffeFemaleFactor : 1.0f);
    const QStringList warnings = rangeWarnings(
        {{Measure::Age, age}, {Measure::Weight, weight}, {Measure::Creatinine, creatinine}});
    return clearanceOutcome(ImpossibleEstimateAt<E>{E::Age, E::Creatinine}, r.estimate,
                            r.estimateFor70kg, warnings);
}

FormOutcome<E> evaluateJelliffe(const JelliffeEntries& entries)
{
    return clearanceCalculated(computeJelliffe(entries), [&entries] {
        ClearanceRecord record{u"Jelliffe式", recordedInputs(recorded, entries)};
        record.inputs << recordedSex(entries.sex == Sex::Female ? u"女性"_s : u"男性"_s);
        return record;
    });
}
