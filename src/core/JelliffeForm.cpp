/*
 * Computes the Jelliffe estimate from the adult entries in single precision and hands it, with the
 * estimate for 70 kg and the warnings, to the shared clearance outcome; the record is built
 * separately from the same entries and that result.
 */
#include "core/JelliffeForm.h"

FormOutcome<AdultEntry> computeJelliffe(const AdultEntries& entries)
{
    using E = AdultEntry;
    if (auto failure = checkAdultEntries(entries))
        return *failure;
    // The values are read only after the checks have passed; any sex other than Female takes the
    // factor 1.
    const Jelliffe r = jelliffe(toSingle(checkedValue(entries, E::Age)),
                                toSingle(checkedValue(entries, E::Weight)),
                                toSingle(checkedValue(entries, E::Creatinine)),
                                entries.sex == Sex::Female ? jelliffeFemaleFactor : 1.0f);
    return clearanceOutcome(adultImpossibleEstimateAt, longestEntry(entries), r.estimate,
                            r.estimateFor70kg, adultWarnings(entries));
}

Record jelliffeRecord(const AdultEntries& entries, const FormResult& result)
{
    return clearanceRecord(
        u"Jelliffe式", recordedAdultInputs(entries, adultSexName(entries.sex).toString()), result);
}
