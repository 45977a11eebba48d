/*
 * Runs the Cockcroft-Gault calculation from entries to outcome, and describes the same entries for
 * its record.
 */
#include "core/CockcroftGaultForm.h"

#include "core/StringVal.h"

using namespace Qt::StringLiterals;

FormOutcome<AdultEntry> computeCockcroftGault(const CockcroftGaultEntries& entries)
{
    using E = AdultEntry;
    // Must come before the conversions below, which take the entries as already checked.
    if (auto failure = checkAdultEntries(entries))
        return *failure;
    // The factor's text is the list's own item: it is read, not checked.
    const float factor = entries.sex == Sex::Female ? float(runCDbl(entries.femaleFactor)) : 1.0f;
    // A man's factor of 1 leaves the result unscaled, and his femaleFactor text is never read.
    const CockcroftGault r = cockcroftGault(toSingle(checkedValue(entries, E::Age)),
                                            toSingle(checkedValue(entries, E::Weight)),
                                            toSingle(checkedValue(entries, E::Creatinine)), factor);
    // No estimate for 70 kg here, so that figure is left out.
    return clearanceOutcome(adultImpossibleEstimateAt, longestEntry(entries), r.estimate,
                            std::nullopt, adultWarnings(entries));
}

Record cockcroftGaultRecord(const CockcroftGaultEntries& entries, const FormResult& result)
{
    const QString sex =
        entries.sex == Sex::Female ? u"女性 (係数 "_s + entries.femaleFactor + u')' : u"男性"_s;
    return clearanceRecord(u"Cockcroft & Gault式", recordedAdultInputs(entries, sex), result);
}
