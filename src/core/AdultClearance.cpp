/*
 * Describes the adult entries in tables and passes these to the shared form helpers, which do the
 * checking, recording and warning. A new entry needs a row in both tables and, if it can warn, a
 * pair in adultWarnings.
 */
#include "core/AdultClearance.h"

#include "core/Warnings.h"

namespace {

using E = AdultEntry;

constexpr auto checks =
    clearanceChecks<AdultEntries, E>({{{E::Age, &quantity::age},
                                       {E::Weight, &quantity::weight},
                                       {E::Creatinine, &quantity::creatinine}}});

constexpr std::array<RecordedEntry<E>, 3> recorded{{
    {E::Age, u"年齢", u"歳"},
    {E::Weight, u"体重", u"kg"},
    {E::Creatinine, u"血清Cr値", u"mg/dL"},
}};

} // namespace

std::optional<FormFailure<E>> checkAdultEntries(const AdultEntries& entries)
{
    return firstFailure(checks, entries);
}

QList<RecordValue> recordedAdultInputs(const AdultEntries& entries, const QString& sex)
{
    // The sex is no typed entry and so has no row in the table; it is appended last, as the caller
    // worded it.
    return recordedInputs(recorded, entries) << recordedSex(sex);
}

QStringList adultWarnings(const AdultEntries& entries)
{
    return rangeWarnings({{Measure::Age, checkedValue(entries, E::Age)},
                          {Measure::Weight, checkedValue(entries, E::Weight)},
                          {Measure::Creatinine, checkedValue(entries, E::Creatinine)}},
                         {WarningScope::Adult});
}
