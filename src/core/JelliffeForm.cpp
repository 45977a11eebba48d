#include "core/JelliffeForm.h"

using namespace Qt::StringLiterals;

ComputedOutcome<AdultEntry> computeJelliffe(const AdultEntries& entries)
{
    using E = AdultEntry;
    if (auto failure = checkAdultEntries(entries))
        return *failure;
    const Jelliffe r = jelliffe(toSingle(checkedValue(entries, E::Age)),
                                toSingle(checkedValue(entries, E::Weight)),
                                toSingle(checkedValue(entries, E::Creatinine)),
                                entries.sex == Sex::Female ? jelliffeFemaleFactor : 1.0f);
    return clearanceOutcome(adultImpossibleEstimateAt, r.estimate, r.estimateFor70kg,
                            adultWarnings(entries));
}

FormOutcome<AdultEntry> evaluateJelliffe(const AdultEntries& entries)
{
    return clearanceCalculated(computeJelliffe(entries), [&entries] {
        return ClearanceRecord{
            u"Jelliffe式",
            recordedAdultInputs(entries, entries.sex == Sex::Female ? u"女性"_s : u"男性"_s)};
    });
}
