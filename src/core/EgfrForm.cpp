#include "core/EgfrForm.h"

#include "core/BodyWeight.h"
#include "core/EntryChecks.h"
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

bool underAge(const EgfrEntries& entries, E)
{
    return *entries.positiveValue(E::Age) < egfrMinimumAge;
}

bool noLaboratoryValue(const EgfrEntries& entries, E)
{
    return !isGiven(entries, E::Creatinine) && !isGiven(entries, E::CystatinC);
}

// A height is of use only with a weight, for the body surface area; a weight alone gives
// Cockcroft-Gault.
bool heightWithoutWeight(const EgfrEntries& entries, E)
{
    return isGiven(entries, E::Height) && !isGiven(entries, E::Weight);
}

using Check = EntryCheck<EgfrEntries, E>;

constexpr std::array<Check, 9> checks{{
    {E::Age, quantity::age.emptyMessage, &emptyAt<EgfrEntries, E>},
    {E::Age, quantity::age.invalidMessage, &notPositiveAt<EgfrEntries, E>},
    {E::Age, egfrMessage::underAge, &underAge},
    {E::Creatinine, quantity::creatinine.emptyMessage, &noLaboratoryValue},
    {E::Creatinine, quantity::creatinine.invalidMessage, &givenAndNotPositive<EgfrEntries, E>},
    {E::CystatinC, egfrMessage::cystatinC, &givenAndNotPositive<EgfrEntries, E>},
    {E::Weight, egfrMessage::heightAndWeight, &heightWithoutWeight},
    {E::Height, quantity::height.invalidMessage, &givenAndNotPositive<EgfrEntries, E>},
    {E::Weight, quantity::weight.invalidMessage, &givenAndNotPositive<EgfrEntries, E>},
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

constexpr std::array<RecordedFigure, 13> recordedFigures{{
    {Figure::EgfrCreatinine, u"eGFRcreat", u"mL/min/1.73 m²"},
    {Figure::EgfrCreatinineMlPerMin, u"eGFRcreat (体表面積未補正)", u"mL/min"},
    {Figure::EgfrCystatinC, u"eGFRcys", u"mL/min/1.73 m²"},
    {Figure::EgfrCystatinCMlPerMin, u"eGFRcys (体表面積未補正)", u"mL/min"},
    {Figure::EgfrMean, u"eGFR平均", u"mL/min/1.73 m²"},
    {Figure::EgfrMeanMlPerMin, u"eGFR平均 (体表面積未補正)", u"mL/min"},
    {Figure::GfrCategory, categoryLabel, {}},
    {Figure::BodySurfaceArea, u"体表面積", u"m²"},
    {Figure::EgfrCkdEpi2021, u"CKD-EPI 2021 (参考、GFR区分には用いない)", u"mL/min/1.73 m²"},
    {Figure::EgfrCkdEpi2021MlPerMin, u"CKD-EPI 2021 (参考、体表面積未補正)", u"mL/min"},
    {Figure::BodyMassIndex, u"BMI", u"kg/m²"},
    {Figure::IdealBodyWeight, u"理想体重 (Devine)", u"kg"},
    {Figure::AdjustedBodyWeight, u"補正体重", u"kg"},
}};

enum class WeightBasis { Actual, Ideal, Adjusted };

// One Cockcroft-Gault row: by which weight, with which creatinine.
struct ClearanceRow {
    Figure figure;
    QStringView label;
    WeightBasis weight;
    bool jaffe;
};

constexpr std::array<ClearanceRow, 6> clearanceRows{{
    {Figure::CockcroftGaultMlPerMin, u"CCr Cockcroft-Gault", WeightBasis::Actual, false},
    {Figure::CockcroftGaultJaffeMlPerMin, u"CCr Cockcroft-Gault (Cr+0.2)", WeightBasis::Actual,
     true},
    {Figure::CockcroftGaultIdealMlPerMin, u"CCr 理想体重", WeightBasis::Ideal, false},
    {Figure::CockcroftGaultIdealJaffeMlPerMin, u"CCr 理想体重 (Cr+0.2)", WeightBasis::Ideal, true},
    {Figure::CockcroftGaultAdjustedMlPerMin, u"CCr 補正体重", WeightBasis::Adjusted, false},
    {Figure::CockcroftGaultAdjustedJaffeMlPerMin, u"CCr 補正体重 (Cr+0.2)", WeightBasis::Adjusted,
     true},
}};

const std::optional<ClearanceByWeight>& clearanceBy(const EgfrResults& r, WeightBasis weight)
{
    switch (weight) {
    case WeightBasis::Ideal:
        return r.byIdealWeight;
    case WeightBasis::Adjusted:
        return r.byAdjustedWeight;
    case WeightBasis::Actual:
        break;
    }
    return r.byActualWeight;
}

float estimateOf(const ClearanceByWeight& clearance, bool jaffe)
{
    return (jaffe ? clearance.jaffe : clearance.enzymatic).estimate;
}

// The ideal weight's row takes the actual weight of a patient lighter than the ideal one, so that
// a thin patient's dose is never raised by a weight they do not have.
bool lighterThanIdeal(double weight, const DosingWeights& weights)
{
    return weight < weights.ideal;
}

bool isFinite(const std::optional<GfrEstimate>& estimate)
{
    return !estimate || (std::isfinite(estimate->perStandardBsa) &&
                         (!estimate->perBody || std::isfinite(*estimate->perBody)));
}

// Whether every Cockcroft-Gault estimate given passes the test.
bool everyClearance(const EgfrResults& r, bool (*passes)(float estimate))
{
    return std::ranges::all_of(clearanceRows, [&r, passes](const ClearanceRow& row) {
        const std::optional<ClearanceByWeight>& clearance = clearanceBy(r, row.weight);
        return !clearance || passes(estimateOf(*clearance, row.jaffe));
    });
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
    add(figures, Figure::EgfrCkdEpi2021, r.ckdEpi2021, false);
    add(figures, Figure::EgfrCkdEpi2021MlPerMin, r.ckdEpi2021, true);
    add(figures, Figure::BodyMassIndex, r.bodyMassIndex, oneDecimalPattern);
    if (r.weights) {
        add(figures, Figure::IdealBodyWeight, r.weights->ideal, oneDecimalPattern);
        add(figures, Figure::AdjustedBodyWeight, r.weights->adjusted, oneDecimalPattern);
    }
    for (const ClearanceRow& row : clearanceRows) {
        if (const std::optional<ClearanceByWeight>& clearance = clearanceBy(r, row.weight))
            figures.append(
                {row.figure, double(estimateOf(*clearance, row.jaffe)), oneDecimalPattern, {}});
    }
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

QString weightBasis(const EgfrEntries& entries, const EgfrResults& r, WeightBasis weight)
{
    switch (weight) {
    case WeightBasis::Ideal:
        return lighterThanIdeal(checkedValue(entries, E::Weight), *r.weights)
                   ? u"実体重：理想体重未満のため"_s
                   : u"理想体重"_s;
    case WeightBasis::Adjusted:
        return u"補正体重"_s;
    case WeightBasis::Actual:
        break;
    }
    return u"実体重"_s;
}

QString creatinineBasis(const EgfrEntries& entries, bool jaffe)
{
    if (roundsUpCreatinine(entries))
        return roundedUpCreatinineNote.toString() + (jaffe ? u"、+0.2"_s : QString());
    return jaffe ? u"Cr+0.2"_s : u"酵素法Cr"_s;
}

QString rowBasis(const EgfrEntries& entries, const EgfrResults& r, const ClearanceRow& row)
{
    return weightBasis(entries, r, row.weight) + u"、"_s + creatinineBasis(entries, row.jaffe);
}

// Each Cockcroft-Gault row given, with the weight and the creatinine it was computed by, so that a
// query to a prescriber says which weight was used.
QList<RecordValue> recordedClearances(const EgfrEntries& entries, const EgfrResults& r,
                                      const Calculated& calculated)
{
    QList<RecordValue> values;
    for (const ClearanceRow& row : clearanceRows) {
        const QString text = calculated.text(row.figure);
        if (!text.isEmpty())
            values << RecordValue{row.label.toString(), text,
                                  u"mL/min（"_s + rowBasis(entries, r, row) + u"）"_s};
    }
    return values;
}

Record recordOf(const EgfrEntries& entries, const EgfrResults& r, const Calculated& calculated)
{
    Record record{egfrTitle.toString(),
                  recordedInputs(recordedAge, entries)
                      << recordedSex(entries.sex == Sex::Female ? u"女性"_s : u"男性"_s)
                      << recordedInputs(recordedLaboratoryAndBody, entries),
                  recordedResults(recordedFigures, calculated.figures)
                      << recordedClearances(entries, r, calculated),
                  calculated.warnings};
    for (RecordValue& result : record.results) {
        if (result.label == categoryLabel)
            result.text += categoryBasis(r);
    }
    return record;
}

QStringList warningsOf(const EgfrEntries& entries, const FigureValues& figures)
{
    QStringList warnings = givenEntryWarnings(entries, measuredEntries);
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
    // One outcome, made where it is returned, so that the figures are not copied on their way.
    ComputedOutcome<E> outcome(std::in_place_type<Computed>);
    // A high cystatin C takes eGFRcys below 0, an age past 140 Cockcroft-Gault: no such value is
    // a GFR. Only extreme entries give one that is not finite (a weight too large for single
    // precision over a creatinine close to 0).
    if (r.cystatinBased && !(r.cystatinBased->perStandardBsa > 0.0)) {
        outcome = FormFailure<E>{E::CystatinC, noEstimateMessage};
    } else if (!everyClearance(r, [](float estimate) { return estimate > 0.0f; }) ||
               (r.ckdEpi2021 && !(r.ckdEpi2021->perStandardBsa > 0.0))) {
        // An age far past any life takes CKD-EPI's 0.9938^age to 0.
        outcome = FormFailure<E>{E::Age, noEstimateMessage};
    } else if (!isFinite(r.creatinineBased) || !isFinite(r.cystatinBased) || !isFinite(r.mean) ||
               !isFinite(r.ckdEpi2021) ||
               !everyClearance(r, [](float estimate) { return std::isfinite(estimate); })) {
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

bool roundsUpCreatinine(const EgfrEntries& entries)
{
    return entries.roundUpCreatinine && isGiven(entries, E::Creatinine) &&
           checkedValue(entries, E::Creatinine) < lowestCountedCreatinine;
}

EgfrResults egfrResults(const EgfrEntries& entries)
{
    EgfrResults r;
    const double age = checkedValue(entries, E::Age);
    const std::optional<double> creatinine = givenValue(entries, E::Creatinine);
    const std::optional<double> height = givenValue(entries, E::Height);
    const std::optional<double> weight = givenValue(entries, E::Weight);
    if (height && weight) {
        r.bsa = duBois(*height, *weight).bsa;
        r.bodyMassIndex = bodyMassIndex(*height, *weight);
        if (*height >= idealWeightLowestHeight) {
            const double ideal = idealBodyWeight(entries.sex, *height);
            r.weights = DosingWeights{ideal, *weight > ideal
                                                 ? std::optional(adjustedBodyWeight(ideal, *weight))
                                                 : std::nullopt};
        }
    }
    if (creatinine) {
        r.creatinineBased = gfrEstimate(egfrCreatinine(entries.sex, age, *creatinine), r.bsa);
        r.ckdEpi2021 = gfrEstimate(egfrCkdEpi2021(entries.sex, age, *creatinine), r.bsa);
    }
    if (isGiven(entries, E::CystatinC))
        r.cystatinBased = gfrEstimate(
            egfrCystatinC(entries.sex, age, checkedValue(entries, E::CystatinC)), r.bsa);
    if (r.creatinineBased && r.cystatinBased) {
        const double sum = r.creatinineBased->perStandardBsa + r.cystatinBased->perStandardBsa;
        r.mean = gfrEstimate(sum / 2.0, r.bsa);
    }
    const GfrEstimate& categorised =
        r.mean ? *r.mean : (r.creatinineBased ? *r.creatinineBased : *r.cystatinBased);
    r.category = gfrCategory(categorised.perStandardBsa);

    if (weight && creatinine) {
        // As the Cockcroft-Gault page reads its fields and its female factor, whichever weight
        // stands in its weight field.
        const float factor =
            entries.sex == Sex::Female ? float(runCDbl(cockcroftGaultFemaleFactors.front())) : 1.0f;
        const float cgAge = toSingle(age);
        const double counted = roundsUpCreatinine(entries) ? lowestCountedCreatinine : *creatinine;
        const float enzymatic = toSingle(counted);
        const float jaffe = jaffeCreatinine(counted);
        const auto byWeight = [&](double kilograms) {
            const float single = toSingle(kilograms);
            return ClearanceByWeight{cockcroftGault(cgAge, single, enzymatic, factor),
                                     cockcroftGault(cgAge, single, jaffe, factor)};
        };
        r.byActualWeight = byWeight(*weight);
        if (r.weights) {
            r.byIdealWeight =
                byWeight(lighterThanIdeal(*weight, *r.weights) ? *weight : r.weights->ideal);
            if (r.weights->adjusted)
                r.byAdjustedWeight = byWeight(*r.weights->adjusted);
        }
    }
    return r;
}

QString clearanceRowBasis(const EgfrEntries& entries, const EgfrResults& r, Figure figure)
{
    const auto row = std::ranges::find(clearanceRows, figure, &ClearanceRow::figure);
    return row == clearanceRows.end() ? QString() : rowBasis(entries, r, *row);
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
