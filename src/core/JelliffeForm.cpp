#include "core/JelliffeForm.h"

using namespace Qt::StringLiterals;

FormOutcome<AdultEntry> evaluateJelliffe(const AdultEntries& entries)
{
    using E = AdultEntry;
    if (auto failure = checkAdultEntries(entries))
        return *failure;
    const bool female = entries.sex == Sex::Female;
    const Jelliffe r =
        jelliffe(entryValue(entries[E::Age]), entryValue(entries[E::Weight]),
                 entryValue(entries[E::Creatinine]), female ? jelliffeFemaleFactor : 1.0f);
    const ClearanceRecord record{u"Jelliffe式",
                                 recordedAdultInputs(entries, female ? u"女性"_s : u"男性"_s)};
    return clearanceOutcome(record, adultImpossibleEstimateAt, r.estimate, r.estimateFor70kg,
                            adultWarnings(entries));
}
