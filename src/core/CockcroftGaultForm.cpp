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

FormOutcome<E> evaluateCockcroftGault(const CockcroftGaultEntries& entries)
{
    if (auto failure = firstFailure(checks, entries))
        return *failure;
    const bool female = entries.sex == Sex::Female;
    // The factor's text is the list's own item: it is read, not checked.
    const float factor = female ? float(runCDbl(entries.femaleFactor)) : 1.0f;
    const CockcroftGault r =
        cockcroftGault(entryValue(entries[E::Age]), entryValue(entries[E::Weight]),
                       entryValue(entries[E::Creatinine]), factor);
    ClearanceRecord record{u"Cockcroft & Gault式", recordedInputs(recorded, entries)};
    record.inputs << recordedSex(female ? u"女性 (係数 "_s + entries.femaleFactor + u')'
                                        : u"男性"_s);
    const QStringList warnings =
        rangeWarnings({{Measure::Age, checkedValue(entries, E::Age)},
                       {Measure::Weight, checkedValue(entries, E::Weight)},
                       {Measure::Creatinine, checkedValue(entries, E::Creatinine)}});
    return clearanceOutcome(record, ImpossibleEstimateAt<E>{E::Age, E::Creatinine}, r.estimate,
                            std::nullopt, warnings);
}
