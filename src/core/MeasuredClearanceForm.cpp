/*
 * Turns the entries of a timed urine collection into its clearance, an estimated GFR, daily
 * amounts and warnings. The entries first go through an ordered table of checks, and the
 * calculation relies on what those have established, above all that a height comes with a weight.
 * The raw results are then added as figures, any of which may still turn the outcome into a
 * failure. Warnings come last, since they read the figures already added. The record is made
 * afterwards from the entries and the finished result.
 */
#include "core/MeasuredClearanceForm.h"

#include "core/BodyWeight.h"
#include "core/EgfrForm.h"
#include "core/EntryChecks.h"
#include "core/MeasuredClearance.h"
#include "core/Quantity.h"
#include "core/Warnings.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

using E = MeasuredClearanceEntry;
using Entries = MeasuredClearanceEntries;

// Both limits themselves are accepted. The check stands after the empty and not-positive checks of
// the same entry, so there is a number to compare.
bool outsideCollectionHours(const Entries& entries, E entry)
{
    const double hours = checkedValue(entries, entry);
    return hours < shortestCollectionHours || hours > longestCollectionHours;
}

// The height is of use only with the weight, for the body surface area; the weight alone gives
// the creatinine excreted per kg.
bool heightWithoutWeight(const Entries& entries, E)
{
    return isGiven(entries, E::Height) && !isGiven(entries, E::Weight);
}

// Last in the table, so a height that gets here has a weight beside it and both are positive.
// Without a height there is no body size to judge, and a weight alone passes.
bool impossibleBody(const Entries& entries, E)
{
    return isGiven(entries, E::Height) &&
           impossibleBodySize(checkedValue(entries, E::Height), givenValue(entries, E::Weight));
}

using Check = EntryCheck<Entries, E>;

// clang-format off
constexpr std::array<Check, 13> checks{{
    {E::UrineCreatinine, quantity::urineCreatinine.emptyMessage, &emptyAt<Entries, E>},
    {E::UrineCreatinine, quantity::urineCreatinine.invalidMessage, &notPositiveAt<Entries, E>},
    {E::UrineVolume, quantity::urineVolume.emptyMessage, &emptyAt<Entries, E>},
    {E::UrineVolume, quantity::urineVolume.invalidMessage, &notPositiveAt<Entries, E>},
    {E::CollectionHours, quantity::collectionHours.emptyMessage, &emptyAt<Entries, E>},
    {E::CollectionHours, quantity::collectionHours.invalidMessage, &notPositiveAt<Entries, E>},
    {E::CollectionHours, measuredClearanceMessage::collectionHoursRange, &outsideCollectionHours},
    {E::Creatinine, quantity::creatinine.emptyMessage, &emptyAt<Entries, E>},
    {E::Creatinine, quantity::creatinine.invalidMessage, &notPositiveAt<Entries, E>},
    {E::Weight, egfrMessage::heightAndWeight, &heightWithoutWeight},
    {E::Height, quantity::height.invalidMessage, &givenAndNotPositive<Entries, E>},
    {E::Weight, quantity::weight.invalidMessage, &givenAndNotPositive<Entries, E>},
    {E::Height, egfrMessage::bodySize, &impossibleBody},
}};
// clang-format on

constexpr std::array<RecordedEntry<E>, 6> recordedEntries{{
    {E::UrineCreatinine, u"尿中Cr値", u"mg/dL"},
    {E::UrineVolume, u"尿量", u"mL"},
    {E::CollectionHours, u"蓄尿時間", u"時間"},
    {E::Creatinine, u"血清Cr値", u"mg/dL"},
    {E::Height, u"身長", u"cm"},
    {E::Weight, u"体重", u"kg"},
}};

// The entries screened for unusual values just as they were entered. The urine volume is not among
// them because it is screened as a daily amount instead.
constexpr std::array<std::pair<Measure, E>, 3> measuredEntries{{
    {Measure::Creatinine, E::Creatinine},
    {Measure::Weight, E::Weight},
    {Measure::Height, E::Height},
}};

// The results before they are tested for being showable. An optional stays empty when the height
// or weight it needs was not given, and no figure is then added for it.
struct Results {
    MeasuredClearance clearance;
    std::optional<double> bsa;
    std::optional<double> perStandardBsa;
    double gfr;
    std::optional<double> excretionPerKg;
};

// Call only with entries that passed checkMeasuredClearance.
Results resultsOf(const Entries& entries)
{
    Results r{};
    r.clearance = measuredClearance(
        checkedValue(entries, E::UrineCreatinine), checkedValue(entries, E::UrineVolume),
        checkedValue(entries, E::CollectionHours), checkedValue(entries, E::Creatinine));
    const std::optional<double> weight = givenValue(entries, E::Weight);
    if (const std::optional<double> height = givenValue(entries, E::Height)) {
        // The weight is dereferenced without a test: heightWithoutWeight has already refused a
        // height that comes alone.
        r.bsa = duBois(*height, *weight).bsa;
        r.perStandardBsa = perStandardBodySurface(r.clearance.mlPerMin, *r.bsa);
    }
    // A clearance of 100 mL/min gives a GFR of 71.5 mL/min.
    r.gfr = gfrPerMeasuredClearance * r.clearance.mlPerMin;
    // Outside the height's branch, because a weight alone is enough for this figure.
    if (weight)
        r.excretionPerKg = r.clearance.creatinineExcretionPerDay / *weight;
    return r;
}

// Values that fit in single precision keep every figure finite and above 0; one too long to be
// read points at the longest entry.
void addFigures(FigureAdder<E>& add, const Results& r)
{
    // The one entry named with each figure serves both failures, a value not above 0 and one not
    // finite. Once a figure fails, the additions after it do nothing.
    add.add(Figure::MeasuredClearanceMlPerMin, r.clearance.mlPerMin, E::Creatinine);
    add.add(Figure::BodySurfaceArea, r.bsa, E::Weight);
    add.add(Figure::MeasuredClearancePerStandardBsa, r.perStandardBsa, E::Weight);
    add.add(Figure::GfrFromMeasuredClearance, r.gfr, E::Creatinine);
    add.add(Figure::CreatinineExcretionPerDay, r.clearance.creatinineExcretionPerDay,
            E::UrineCreatinine);
    add.add(Figure::CreatinineExcretionPerKgPerDay, r.excretionPerKg, E::Weight);
}

// Needs a result whose figures are already added: the excretion per kg and the renal function are
// taken from there, not from r.
QStringList warningsOf(const Entries& entries, const Results& r, const FormResult& result)
{
    // Room for the most it can hold, the daily volume, three entries and the excretion per kg, so
    // the list stays off the heap. The volume is the one scaled to 24 hours: 500 mL in 8 hours is
    // judged as 1500 mL.
    QVarLengthArray<MeasuredValue, 5> values{
        {Measure::UrineVolumePerDay, r.clearance.urineVolumePerDay}};
    // An optional entry left empty adds no value, so it cannot raise a warning.
    for (const auto& [measure, entry] : measuredEntries) {
        if (const std::optional<double> value = givenValue(entries, entry))
            values << MeasuredValue{measure, *value};
    }
    // Decided on the excretion as it is shown.
    if (const FigureValue* perKg = result.value(Figure::CreatinineExcretionPerKgPerDay))
        values << MeasuredValue{Measure::CreatinineExcretionPerKg,
                                shownValue(perKg->number, perKg->row->pattern)};
    QStringList warnings = rangeWarnings(values, {WarningScope::MeasuredClearance});
    if (const auto high = highRenalFunction(result.figures, RenalFunctionKind::Measured))
        warnings << *high;
    return warnings;
}

} // namespace

// Only the first failure is returned, so the order of the table decides which message the user
// sees.
std::optional<FormFailure<E>> checkMeasuredClearance(const Entries& entries)
{
    return firstFailure(checks, entries);
}

FormOutcome<E> computeMeasuredClearance(const Entries& entries)
{
    // Starts out holding an empty failure, the variant's first alternative; either the failed
    // check or the FigureAdder's constructor replaces it.
    FormOutcome<E> outcome;
    if (auto failure = checkMeasuredClearance(entries)) {
        outcome = *failure;
        return outcome;
    }
    const Results r = resultsOf(entries);
    FigureAdder<E> add(outcome, measuredClearanceFigures, longestEntry(entries));
    addFigures(add, r);
    // After a failure the outcome no longer holds a FormResult, and result() would throw.
    if (!add.failed())
        add.result().warnings = warningsOf(entries, r, add.result());
    return outcome;
}

// The figures follow the order of the figure table, whatever order they were added in; the
// warnings are taken from the result and not worked out again.
Record measuredClearanceRecord(const Entries& entries, const FormResult& result)
{
    return {measuredClearanceTitle.toString(), recordedInputs(recordedEntries, entries),
            recordedResults(measuredClearanceFigures, result), result.warnings};
}
