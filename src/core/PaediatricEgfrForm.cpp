#include "core/PaediatricEgfrForm.h"

#include "core/BodyWeight.h"
#include "core/EgfrForm.h"
#include "core/EntryChecks.h"
#include "core/Quantity.h"
#include "core/ResultText.h"
#include "core/Warnings.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using E = PaediatricEgfrEntry;
using Entries = PaediatricEgfrEntries;

bool notWholeNumber(const Entries& entries, E entry)
{
    return !wholeNumberEntry(entries[entry]);
}

// The months may be left empty for none.
bool monthsNotOfAYear(const Entries& entries, E entry)
{
    if (!isGiven(entries, entry))
        return false;
    const std::optional<double> months = wholeNumberEntry(entries[entry]);
    return !months || *months > paediatricEgfrLastMonth;
}

bool outsideAgeRange(const Entries& entries, E)
{
    return ageInMonths(entries) < paediatricEgfrYoungestMonths ||
           *wholeNumberEntry(entries[E::Years]) >= paediatricEgfrFirstYearTooOld;
}

bool sexNotChosen(const Entries& entries, E)
{
    return !entries.sex;
}

bool noMarker(const Entries& entries, E)
{
    return !isGiven(entries, E::Creatinine) && !isGiven(entries, E::CystatinC) &&
           !isGiven(entries, E::Beta2Microglobulin);
}

// The reference creatinine, which eGFRcreat divides, is the height's.
bool creatinineWithoutHeight(const Entries& entries, E)
{
    return isGiven(entries, E::Creatinine) && !isGiven(entries, E::Height);
}

// The weight is of use only with the height, for the body surface area.
bool weightWithoutHeight(const Entries& entries, E)
{
    return isGiven(entries, E::Weight) && !isGiven(entries, E::Height);
}

bool impossibleBody(const Entries& entries, E)
{
    return isGiven(entries, E::Height) &&
           impossibleBodySize(checkedValue(entries, E::Height), givenValue(entries, E::Weight));
}

namespace m = paediatricEgfrMessage;
using Check = EntryCheck<Entries, E>;

constexpr std::array<Check, 14> checks{{
    {E::Years, m::yearsEmpty, &emptyAt<Entries, E>},
    {E::Years, m::yearsInvalid, &notWholeNumber},
    {E::Months, m::monthsInvalid, &monthsNotOfAYear},
    {E::Years, m::outOfAgeRange, &outsideAgeRange},
    {E::Sex, egfrMessage::sexNotChosen, &sexNotChosen},
    {E::Creatinine, m::noMarker, &noMarker},
    {E::Creatinine, quantity::creatinine.invalidMessage, &givenAndNotPositive<Entries, E>},
    {E::CystatinC, m::cystatinC, &givenAndNotPositive<Entries, E>},
    {E::Beta2Microglobulin, m::beta2Microglobulin, &givenAndNotPositive<Entries, E>},
    {E::Height, quantity::height.emptyMessage, &creatinineWithoutHeight},
    {E::Height, egfrMessage::heightAndWeight, &weightWithoutHeight},
    {E::Height, quantity::height.invalidMessage, &givenAndNotPositive<Entries, E>},
    {E::Weight, quantity::weight.invalidMessage, &givenAndNotPositive<Entries, E>},
    {E::Height, egfrMessage::bodySize, &impossibleBody},
}};

// The age and the sex stand first.
constexpr std::array<RecordedEntry<E>, 5> recordedMeasurements{{
    {E::Height, u"身長", u"cm"},
    {E::Creatinine, u"血清Cr値 (酵素法)", u"mg/dL"},
    {E::CystatinC, u"シスタチンC", u"mg/L"},
    {E::Beta2Microglobulin, u"β2ミクログロブリン", u"mg/L"},
    {E::Weight, u"体重", u"kg"},
}};

// What the warnings look at: no age, as the adult age limits are not this equation's.
constexpr std::array<std::pair<Measure, E>, 5> measuredEntries{{
    {Measure::Creatinine, E::Creatinine},
    {Measure::Weight, E::Weight},
    {Measure::Height, E::Height},
    {Measure::CystatinC, E::CystatinC},
    {Measure::Beta2Microglobulin, E::Beta2Microglobulin},
}};

// One eGFR, per 1.73 m², and de-indexed where the area is known.
struct ShownEstimate {
    const std::optional<GfrEstimate>* estimate;
    Figure perStandardBsa;
    Figure perBody;
    // The entry that drives it, where it cannot be shown, and its name in a warning.
    E drivenBy;
    QStringView marker;
};

std::array<ShownEstimate, 3> estimatesOf(const PaediatricEgfrResults& r)
{
    return {{
        {&r.creatinineBased, Figure::EgfrCreatinine, Figure::EgfrCreatinineMlPerMin, E::Creatinine,
         u"血清Cr"},
        {&r.cystatinBased, Figure::EgfrCystatinC, Figure::EgfrCystatinCMlPerMin, E::CystatinC,
         u"シスタチンC"},
        {&r.beta2MicroglobulinBased, Figure::EgfrBeta2Microglobulin,
         Figure::EgfrBeta2MicroglobulinMlPerMin, E::Beta2Microglobulin, u"β2ミクログロブリン"},
    }};
}

// The figures of entries that passed their checks, in the order of the table: a reference
// creatinine or an eGFR of 0 or below, or one that is not finite, points at the entry that drives
// it. The polynomial falls below 0 past the heights it was made for (a girl over 2 m).
// A marker's eGFR of 0 or below (a cystatin C past 13.35) beside another marker's possible one:
// the others are shown, and it is said incalculable. Alone, it is the failure it always was.
bool incalculable(const ShownEstimate& shown, const PaediatricEgfrResults& r)
{
    const auto possible = [](const ShownEstimate& other) {
        return *other.estimate && isPossibleValue((*other.estimate)->perStandardBsa);
    };
    return *shown.estimate && !possible(shown) && std::ranges::any_of(estimatesOf(r), possible);
}

void addFigures(FigureAdder<E>& add, const PaediatricEgfrResults& r)
{
    add.add(Figure::ReferenceCreatinine, r.referenceCreatinine, E::Height);
    for (const ShownEstimate& shown : estimatesOf(r)) {
        if (incalculable(shown, r))
            add.addIncalculable(shown.perStandardBsa);
        else if (*shown.estimate)
            add.add(shown.perStandardBsa, (*shown.estimate)->perStandardBsa, shown.drivenBy);
    }
    add.add(Figure::BodySurfaceArea, r.bsa, E::Weight);
    for (const ShownEstimate& shown : estimatesOf(r)) {
        if (!incalculable(shown, r)) {
            if (*shown.estimate)
                add.add(shown.perBody, (*shown.estimate)->perBody, E::Weight);
        } else if (r.bsa) {
            add.addIncalculable(shown.perBody);
        }
    }
}

QStringList warningsOf(const Entries& entries, const PaediatricEgfrResults& r,
                       const FormResult& result)
{
    QStringList warnings =
        givenEntryWarnings(entries, measuredEntries, {WarningScope::PaediatricEgfr, entries.sex});
    for (const ShownEstimate& shown : estimatesOf(r)) {
        if (result.isIncalculable(shown.perStandardBsa))
            warnings << incalculableWarning(
                rowOf(paediatricEgfrFigures, shown.perStandardBsa)->recordLabel, shown.marker);
    }
    if (result.value(Figure::EgfrCreatinine) && ageInMonths(entries) < youngestFittedMonths)
        warnings << youngerThanFittedWarning.toString();
    if (const auto high = highRenalFunction(result.figures, RenalFunctionKind::Estimated))
        warnings << *high;
    return warnings;
}

// "10 歳 3 か月", the months as typed, or 0 when they were left empty.
RecordValue recordedAge(const Entries& entries)
{
    const QString months = isGiven(entries, E::Months) ? entries[E::Months].trimmed() : u"0"_s;
    return {u"年齢"_s, entries[E::Years].trimmed() + u" 歳 "_s + months, u"か月"_s};
}

} // namespace

std::optional<FormFailure<E>> checkPaediatricEgfr(const Entries& entries)
{
    return firstFailure(checks, entries);
}

double ageInMonths(const Entries& entries)
{
    const double years = *wholeNumberEntry(entries[E::Years]);
    const double months = isGiven(entries, E::Months) ? *wholeNumberEntry(entries[E::Months]) : 0.0;
    const double yearsInMonths = 12.0 * years;
    return yearsInMonths + months;
}

PaediatricEgfrResults paediatricEgfrResults(const Entries& entries)
{
    PaediatricEgfrResults r;
    const double months = ageInMonths(entries);
    const std::optional<double> height = givenValue(entries, E::Height);
    if (height)
        r.referenceCreatinine = referenceCreatinine(*entries.sex, *height);
    if (height && isGiven(entries, E::Weight))
        r.bsa = duBois(*height, checkedValue(entries, E::Weight)).bsa;
    if (const auto creatinine = givenValue(entries, E::Creatinine))
        r.creatinineBased = gfrEstimate(
            paediatricEgfrCreatinine(*r.referenceCreatinine, *creatinine, months), r.bsa);
    if (const auto cystatinC = givenValue(entries, E::CystatinC))
        r.cystatinBased = gfrEstimate(paediatricEgfrCystatinC(*cystatinC), r.bsa);
    if (const auto beta2Microglobulin = givenValue(entries, E::Beta2Microglobulin))
        r.beta2MicroglobulinBased =
            gfrEstimate(paediatricEgfrBeta2Microglobulin(*beta2Microglobulin), r.bsa);
    return r;
}

FormOutcome<E> computePaediatricEgfr(const Entries& entries)
{
    FormOutcome<E> outcome;
    if (auto failure = checkPaediatricEgfr(entries)) {
        outcome = *failure;
        return outcome;
    }
    const PaediatricEgfrResults r = paediatricEgfrResults(entries);
    FigureAdder<E> add(outcome, paediatricEgfrFigures, longestEntry(entries));
    addFigures(add, r);
    if (!add.failed())
        add.result().warnings = warningsOf(entries, r, add.result());
    return outcome;
}

Record paediatricEgfrRecord(const Entries& entries, const FormResult& result)
{
    return {paediatricEgfrTitle.toString(),
            QList<RecordValue>{
                recordedAge(entries),
                recordedSex((*entries.sex == Sex::Female ? girlText : boyText).toString())}
                << recordedInputs(recordedMeasurements, entries),
            recordedResults(paediatricEgfrFigures, result), result.warnings};
}
