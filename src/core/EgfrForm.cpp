#include "core/EgfrForm.h"

#include "core/EntryValue.h"
#include "core/Quantity.h"
#include "core/ResultText.h"
#include "core/StringVal.h"
#include "core/Warnings.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using E = EgfrEntry;

bool given(const EgfrEntries& entries, E entry)
{
    return !isEmptyEntry(entries[entry]);
}

bool emptyAt(const EgfrEntries& entries, E entry)
{
    return !given(entries, entry);
}

bool notPositiveAt(const EgfrEntries& entries, E entry)
{
    return !entries.positiveValue(entry);
}

// An entry that may be left empty, but holds a number above 0 when it is given.
bool givenAndNotPositive(const EgfrEntries& entries, E entry)
{
    return given(entries, entry) && notPositiveAt(entries, entry);
}

bool underAge(const EgfrEntries& entries, E)
{
    return *entries.positiveValue(E::Age) < egfrMinimumAge;
}

bool noLaboratoryValue(const EgfrEntries& entries, E)
{
    return !given(entries, E::Creatinine) && !given(entries, E::CystatinC);
}

// A height is of use only with a weight, for the body surface area; a weight alone gives
// Cockcroft-Gault.
bool heightWithoutWeight(const EgfrEntries& entries, E)
{
    return given(entries, E::Height) && !given(entries, E::Weight);
}

using Check = EntryCheck<EgfrEntries, E>;

constexpr std::array<Check, 9> checks{{
    {E::Age, quantity::age.emptyMessage, &emptyAt},
    {E::Age, quantity::age.invalidMessage, &notPositiveAt},
    {E::Age, egfrMessage::underAge, &underAge},
    {E::Creatinine, quantity::creatinine.emptyMessage, &noLaboratoryValue},
    {E::Creatinine, quantity::creatinine.invalidMessage, &givenAndNotPositive},
    {E::CystatinC, egfrMessage::cystatinC, &givenAndNotPositive},
    {E::Weight, egfrMessage::heightAndWeight, &heightWithoutWeight},
    {E::Height, quantity::height.invalidMessage, &givenAndNotPositive},
    {E::Weight, quantity::weight.invalidMessage, &givenAndNotPositive},
}};

// The sex stands right after the age.
constexpr std::array<RecordedEntry<E>, 1> recordedAge{{{E::Age, u"年齢", u"歳"}}};
constexpr std::array<RecordedEntry<E>, 4> recordedLaboratoryAndBody{{
    {E::Creatinine, u"血清Cr値 (酵素法)", u"mg/dL"},
    {E::CystatinC, u"シスタチンC", u"mg/L"},
    {E::Height, u"身長", u"cm"},
    {E::Weight, u"体重", u"kg"},
}};

constexpr QStringView categoryLabel = u"GFR区分";

constexpr std::array<RecordedFigure, 10> recordedFigures{{
    {Figure::EgfrCreatinine, u"eGFRcreat", u"mL/min/1.73 m²"},
    {Figure::EgfrCreatinineMlPerMin, u"eGFRcreat (体表面積未補正)", u"mL/min"},
    {Figure::EgfrCystatinC, u"eGFRcys", u"mL/min/1.73 m²"},
    {Figure::EgfrCystatinCMlPerMin, u"eGFRcys (体表面積未補正)", u"mL/min"},
    {Figure::EgfrMean, u"eGFR平均", u"mL/min/1.73 m²"},
    {Figure::EgfrMeanMlPerMin, u"eGFR平均 (体表面積未補正)", u"mL/min"},
    {Figure::GfrCategory, categoryLabel, {}},
    {Figure::BodySurfaceArea, u"体表面積", u"m²"},
    {Figure::CockcroftGaultMlPerMin, u"CCr Cockcroft-Gault (酵素法Cr)", u"mL/min"},
    {Figure::CockcroftGaultJaffeMlPerMin, u"CCr Cockcroft-Gault (Cr+0.2)", u"mL/min"},
}};

// A value of an entry that has passed its check.
double checkedValue(const EgfrEntries& entries, E entry)
{
    return entries.positiveValue(entry).value();
}

std::optional<double> givenValue(const EgfrEntries& entries, E entry)
{
    return given(entries, entry) ? std::optional(checkedValue(entries, entry)) : std::nullopt;
}

bool isFinite(const std::optional<GfrEstimate>& estimate)
{
    return !estimate || (std::isfinite(estimate->perStandardBsa) &&
                         (!estimate->perBody || std::isfinite(*estimate->perBody)));
}

bool isFinite(const std::optional<CockcroftGault>& clearance)
{
    return !clearance || std::isfinite(clearance->estimate);
}

using FigureValues = QVarLengthArray<FigureValue, 16>;

void add(FigureValues& figures, Figure figure, const std::optional<double>& value,
         NumberPattern pattern)
{
    if (value)
        figures.append({figure, *value, pattern, {}});
}

void add(FigureValues& figures, Figure figure, const std::optional<GfrEstimate>& estimate,
         bool perBody)
{
    if (estimate)
        add(figures, figure, perBody ? estimate->perBody : estimate->perStandardBsa,
            oneDecimalPattern);
}

void add(FigureValues& figures, Figure figure, const std::optional<CockcroftGault>& r)
{
    if (r)
        figures.append({figure, double(r->estimate), oneDecimalPattern, {}});
}

FigureValues figuresOf(const EgfrResults& r)
{
    FigureValues figures;
    add(figures, Figure::EgfrCreatinine, r.creatinineBased, false);
    add(figures, Figure::EgfrCystatinC, r.cystatinBased, false);
    add(figures, Figure::EgfrMean, r.mean, false);
    figures.append({Figure::GfrCategory, 0.0, {}, gfrCategoryText(r.category)});
    add(figures, Figure::BodySurfaceArea, r.bsa, twoDecimalsPattern);
    add(figures, Figure::EgfrCreatinineMlPerMin, r.creatinineBased, true);
    add(figures, Figure::EgfrCystatinCMlPerMin, r.cystatinBased, true);
    add(figures, Figure::EgfrMeanMlPerMin, r.mean, true);
    add(figures, Figure::CockcroftGaultMlPerMin, r.cockcroftGault);
    add(figures, Figure::CockcroftGaultJaffeMlPerMin, r.cockcroftGaultJaffe);
    return figures;
}

// What the warnings look at.
constexpr std::array<std::pair<Measure, E>, 5> measuredEntries{{
    {Measure::Age, E::Age},
    {Measure::Creatinine, E::Creatinine},
    {Measure::Weight, E::Weight},
    {Measure::Height, E::Height},
    {Measure::CystatinC, E::CystatinC},
}};

// Which eGFR the category was taken from, as the record says it.
QString categoryBasis(const EgfrResults& r)
{
    if (r.mean)
        return u"（eGFR平均による）"_s;
    return r.creatinineBased ? u"（eGFRcreatによる）"_s : u"（eGFRcysによる）"_s;
}

Record recordOf(const EgfrEntries& entries, const EgfrResults& r, const Calculated& calculated)
{
    Record record{egfrTitle.toString(),
                  recordedInputs(recordedAge, entries)
                      << recordedSex(entries.sex == Sex::Female ? u"女性"_s : u"男性"_s)
                      << recordedInputs(recordedLaboratoryAndBody, entries),
                  recordedResults(recordedFigures, calculated.figures), calculated.warnings};
    for (RecordValue& result : record.results) {
        if (result.label == categoryLabel)
            result.text += categoryBasis(r);
    }
    return record;
}

QStringList warningsOf(const EgfrEntries& entries, const FigureValues& figures)
{
    QVarLengthArray<MeasuredValue, measuredEntries.size()> values;
    for (const auto& [measure, entry] : measuredEntries) {
        if (const auto value = givenValue(entries, entry))
            values << MeasuredValue{measure, *value};
    }
    QStringList warnings = rangeWarnings(values);
    const auto shown = [&figures](Figure figure) {
        const auto found = std::ranges::find(figures, figure, &FigureValue::figure);
        return found == figures.end() ? std::nullopt
                                      : std::optional(shownValue(found->number, found->pattern));
    };
    const std::optional<double> creatinineBased = shown(Figure::EgfrCreatinine);
    const std::optional<double> cystatinBased = shown(Figure::EgfrCystatinC);
    if (creatinineBased && cystatinBased) {
        if (const auto disagreement = markerDisagreement(*creatinineBased, *cystatinBased))
            warnings << *disagreement;
    }
    return warnings;
}

// The figures of entries that passed their checks, or the failure of an estimate that is no GFR.
ComputedOutcome<E> outcomeOf(const EgfrEntries& entries, const EgfrResults& r)
{
    // A high cystatin C takes eGFRcys below 0, an age past 140 Cockcroft-Gault: no such value is
    // a GFR. Only extreme entries give one that is not finite (a weight too large for single
    // precision over a creatinine close to 0).
    // One outcome, made where it is returned, so that the figures are not copied on their way.
    ComputedOutcome<E> outcome(std::in_place_type<Computed>);
    if (r.cystatinBased && !(r.cystatinBased->perStandardBsa > 0.0)) {
        outcome = FormFailure<E>{E::CystatinC, noEstimateMessage};
    } else if ((r.cockcroftGault && !(r.cockcroftGault->estimate > 0.0f)) ||
               (r.cockcroftGaultJaffe && !(r.cockcroftGaultJaffe->estimate > 0.0f))) {
        outcome = FormFailure<E>{E::Age, noEstimateMessage};
    } else if (!isFinite(r.creatinineBased) || !isFinite(r.cystatinBased) || !isFinite(r.mean) ||
               !isFinite(r.cockcroftGault) || !isFinite(r.cockcroftGaultJaffe)) {
        outcome = FormFailure<E>{E::Creatinine, noEstimateMessage};
    } else {
        Computed& computed = std::get<Computed>(outcome);
        computed.figures = figuresOf(r);
        computed.warnings = warningsOf(entries, computed.figures);
    }
    return outcome;
}

} // namespace

std::optional<FormFailure<E>> checkEgfr(const EgfrEntries& entries)
{
    return firstFailure(checks, entries);
}

EgfrResults egfrResults(const EgfrEntries& entries)
{
    EgfrResults r;
    const double age = checkedValue(entries, E::Age);
    if (given(entries, E::Height) && given(entries, E::Weight))
        r.bsa = duBois(checkedValue(entries, E::Height), checkedValue(entries, E::Weight)).bsa;
    const auto estimate = [&r](double perStandard) {
        return GfrEstimate{perStandard,
                           r.bsa ? std::optional(deIndexed(perStandard, *r.bsa)) : std::nullopt};
    };
    if (given(entries, E::Creatinine))
        r.creatinineBased =
            estimate(egfrCreatinine(entries.sex, age, checkedValue(entries, E::Creatinine)));
    if (given(entries, E::CystatinC))
        r.cystatinBased =
            estimate(egfrCystatinC(entries.sex, age, checkedValue(entries, E::CystatinC)));
    if (r.creatinineBased && r.cystatinBased) {
        const double sum = r.creatinineBased->perStandardBsa + r.cystatinBased->perStandardBsa;
        r.mean = estimate(sum / 2.0);
    }
    const GfrEstimate& categorised =
        r.mean ? *r.mean : (r.creatinineBased ? *r.creatinineBased : *r.cystatinBased);
    r.category = gfrCategory(categorised.perStandardBsa);

    if (given(entries, E::Weight) && given(entries, E::Creatinine)) {
        // As the Cockcroft-Gault page reads its fields and its female factor.
        const float factor =
            entries.sex == Sex::Female ? float(runCDbl(cockcroftGaultFemaleFactors.front())) : 1.0f;
        const float cgAge = toSingle(age);
        const float weight = toSingle(checkedValue(entries, E::Weight));
        r.cockcroftGault =
            cockcroftGault(cgAge, weight, toSingle(checkedValue(entries, E::Creatinine)), factor);
        r.cockcroftGaultJaffe = cockcroftGault(
            cgAge, weight, jaffeCreatinine(checkedValue(entries, E::Creatinine)), factor);
    }
    return r;
}

ComputedOutcome<E> computeEgfr(const EgfrEntries& entries)
{
    if (auto failure = checkEgfr(entries))
        return *failure;
    return outcomeOf(entries, egfrResults(entries));
}

FormOutcome<E> evaluateEgfr(const EgfrEntries& entries)
{
    if (auto failure = checkEgfr(entries))
        return *failure;
    const EgfrResults r = egfrResults(entries);
    return calculatedOf(outcomeOf(entries, r), [&](const Calculated& calculated) {
        return recordOf(entries, r, calculated);
    });
}
