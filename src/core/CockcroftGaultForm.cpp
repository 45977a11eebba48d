#include "core/CockcroftGaultForm.h"

#include "core/ClearancePage.h"
#include "core/StringVal.h"
#include "core/Warnings.h"

using namespace Qt::StringLiterals;

namespace {

using E = CockcroftGaultEntry;

constexpr auto checks =
    clearanceChecks<CockcroftGaultEntries, E>({{{E::Age, &quantity::age},
                                                {E::Weight, &quantity::weight},
                                                {E::Creatinine, &quantity::creatinine}}});

constexpr std::array<RecordedEntry<E>, 3> recorded{{
    {E::Age, u"年齢", u"歳"},
    {E::Weight, u"体重", u"kg"},
    {E::Creatinine, u"血清Cr値", u"mg/dL"},
}};

} // namespace

ComputedOutcome<E> computeCockcroftGault(const CockcroftGaultEntries& entries)
{
    if (auto failure = firstFailure(checks, entries))
        return *failure;
    // The factor's text is the list's own item: it is read, not checked.
    const float factor = entries.sex == Sex::Female ? float(runCDbl(entries.femaleFactor)) : 1.0f;
    const double age = checkedValue(entries, E::Age);
    const double weight = checkedValue(entries, E::Weight);
    const double creatinine = checkedValue(entries, E::Creatinine);
    const CockcroftGault r =
        cockcroftGault(toSingle(age), toSingle(weight), toSingle(creatinine), factor);
    const QStringList warnings = rangeWarnings(
        {{Measure::Age, age}, {Measure::Weight, weight}, {Measure::Creatinine, creatinine}});
    return clearanceOutcome(ImpossibleEstimateAt<E>{E::Age, E::Creatinine}, r.estimate,
                            std::nullopt, warnings);
}

FormOutcome<E> evaluateCockcroftGault(const CockcroftGaultEntries& entries)
{
    return clearanceCalculated(computeCockcroftGault(entries), [&entries] {
        ClearanceRecord record{u"Cockcroft & Gault式", recordedInputs(recorded, entries)};
        record.inputs << recordedSex(entries.sex == Sex::Female
                                         ? u"女性 (係数 "_s + entries.femaleFactor + u')'
                                         : u"男性"_s);
        return record;
    });
}
