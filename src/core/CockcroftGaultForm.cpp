#include "core/CockcroftGaultForm.h"

#include "core/StringVal.h"

using namespace Qt::StringLiterals;

FormOutcome<AdultEntry> evaluateCockcroftGault(const CockcroftGaultEntries& entries)
{
    using E = AdultEntry;
    if (auto failure = checkAdultEntries(entries))
        return *failure;
    const bool female = entries.sex == Sex::Female;
    // The factor's text is the list's own item: it is read, not checked.
    const float factor = female ? float(runCDbl(entries.femaleFactor)) : 1.0f;
    const CockcroftGault r =
        cockcroftGault(entryValue(entries[E::Age]), entryValue(entries[E::Weight]),
                       entryValue(entries[E::Creatinine]), factor);
    const ClearanceRecord record{
        u"Cockcroft & Gault式",
        recordedAdultInputs(entries,
                            female ? u"女性 (係数 "_s + entries.femaleFactor + u')' : u"男性"_s)};
    return clearanceOutcome(record, adultImpossibleEstimateAt, r.estimate, std::nullopt,
                            adultWarnings(entries));
}
