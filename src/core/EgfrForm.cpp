#include "core/EgfrForm.h"

#include "core/BodyWeight.h"
#include "core/EntryChecks.h"
#include "core/Quantity.h"
#include "core/ResultText.h"
#include "core/StringVal.h"
#include "core/Warnings.h"

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

using E = EgfrEntry;

bool underAge(const EgfrEntries& entries, E)
{
    return *entries.positiveValue(E::Age) < egfrMinimumAge;
}

bool sexNotChosen(const EgfrEntries& entries, E)
{
    return !entries.sex;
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

bool impossibleBody(const EgfrEntries& entries, E)
{
    return isGiven(entries, E::Height) &&
           impossibleBodySize(checkedValue(entries, E::Height), givenValue(entries, E::Weight));
}

using Check = EntryCheck<EgfrEntries, E>;

constexpr std::array<Check, 11> checks{{
    {E::Age, quantity::age.emptyMessage, &emptyAt<EgfrEntries, E>},
    {E::Age, quantity::age.invalidMessage, &notPositiveAt<EgfrEntries, E>},
    {E::Age, egfrMessage::underAge, &underAge},
    {E::Sex, egfrMessage::sexNotChosen, &sexNotChosen},
    {E::Creatinine, quantity::creatinine.emptyMessage, &noLaboratoryValue},
    {E::Creatinine, quantity::creatinine.invalidMessage, &givenAndNotPositive<EgfrEntries, E>},
    {E::CystatinC, egfrMessage::cystatinC, &givenAndNotPositive<EgfrEntries, E>},
    {E::Weight, egfrMessage::heightAndWeight, &heightWithoutWeight},
    {E::Height, quantity::height.invalidMessage, &givenAndNotPositive<EgfrEntries, E>},
    {E::Weight, quantity::weight.invalidMessage, &givenAndNotPositive<EgfrEntries, E>},
    {E::Height, egfrMessage::bodySize, &impossibleBody},
}};

// The sex stands right after the age.
constexpr std::array<RecordedEntry<E>, 1> recordedAge{{{E::Age, u"年齢", u"歳"}}};
constexpr std::array<RecordedEntry<E>, 4> recordedLaboratoryAndBody{{
    {E::Creatinine, u"血清Cr値 (酵素法)", u"mg/dL"},
    {E::CystatinC, u"シスタチンC", u"mg/L"},
    {E::Height, u"身長", u"cm"},
    {E::Weight, u"体重", u"kg"},
}};

// One Cockcroft-Gault row: by which weight, with which creatinine.
struct ClearanceRow {
    Figure figure;
    DosingWeight weight;
    bool jaffe;
};

constexpr std::array<ClearanceRow, 6> clearanceRows{{
    {Figure::CockcroftGaultMlPerMin, DosingWeight::Actual, false},
    {Figure::CockcroftGaultJaffeMlPerMin, DosingWeight::Actual, true},
    {Figure::CockcroftGaultIdealMlPerMin, DosingWeight::Ideal, false},
    {Figure::CockcroftGaultIdealJaffeMlPerMin, DosingWeight::Ideal, true},
    {Figure::CockcroftGaultAdjustedMlPerMin, DosingWeight::Adjusted, false},
    {Figure::CockcroftGaultAdjustedJaffeMlPerMin, DosingWeight::Adjusted, true},
}};

// The row of each weight, which the recommended one is named by, and the word the command line
// writes for it.
struct RecommendedRow {
    DosingWeight weight;
    Figure row;
    QStringView written;
};

constexpr std::array<RecommendedRow, 3> recommendedRows{{
    {DosingWeight::Actual, Figure::CockcroftGaultMlPerMin, u"actual"},
    {DosingWeight::Ideal, Figure::CockcroftGaultIdealMlPerMin, u"ideal"},
    {DosingWeight::Adjusted, Figure::CockcroftGaultAdjustedMlPerMin, u"adjusted"},
}};

const ClearanceRow* clearanceRowOf(Figure figure)
{
    const auto found = std::ranges::find(clearanceRows, figure, &ClearanceRow::figure);
    return found == clearanceRows.end() ? nullptr : &*found;
}

const std::optional<ClearanceByWeight>& clearanceBy(const EgfrResults& r, DosingWeight weight)
{
    switch (weight) {
    case DosingWeight::Ideal:
        return r.byIdealWeight;
    case DosingWeight::Adjusted:
        return r.byAdjustedWeight;
    case DosingWeight::Actual:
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
bool lighterThanIdeal(double weight, double ideal)
{
    return weight < ideal;
}

// The figures of entries that passed their checks, in the order of the table, or the failure at
// the first that is no possible value.
void addFigures(FigureAdder<E>& add, const EgfrResults& r)
{
    // A high cystatin C takes eGFRcys below 0, an age past 140 Cockcroft-Gault, an age far past
    // any life CKD-EPI's 0.9938^age to 0: no such value is a GFR. Only extreme entries give one
    // that is not finite (a weight too large for single precision over a creatinine close to 0).
    const ImpossibleAt<E> byAge{E::Age, E::Creatinine};
    const auto addEstimate = [&add](Figure perStandardBsa, Figure perBody,
                                    const std::optional<GfrEstimate>& estimate,
                                    ImpossibleAt<E> at) {
        if (!estimate)
            return;
        add.add(perStandardBsa, estimate->perStandardBsa, at);
        add.add(perBody, estimate->perBody, at);
    };
    addEstimate(Figure::EgfrCreatinine, Figure::EgfrCreatinineMlPerMin, r.creatinineBased,
                E::Creatinine);
    addEstimate(Figure::EgfrCystatinC, Figure::EgfrCystatinCMlPerMin, r.cystatinBased,
                E::CystatinC);
    if (r.cystatinIncalculable) {
        add.addIncalculable(Figure::EgfrCystatinC);
        if (r.bsa)
            add.addIncalculable(Figure::EgfrCystatinCMlPerMin);
    }
    addEstimate(Figure::EgfrMean, Figure::EgfrMeanMlPerMin, r.mean, {E::CystatinC, E::Creatinine});
    add.addWord(Figure::GfrCategory, gfrCategoryText(r.category));
    add.add(Figure::BodySurfaceArea, r.bsa, E::Weight);
    addEstimate(Figure::EgfrCkdEpi2021, Figure::EgfrCkdEpi2021MlPerMin, r.ckdEpi2021, byAge);
    add.add(Figure::BodyMassIndex, r.bodyMassIndex, E::Weight);
    if (r.weights) {
        add.add(Figure::IdealBodyWeight, r.weights->ideal, E::Height);
        add.add(Figure::ActualWeightPercentOfIdeal, r.weights->actualPercent, E::Weight);
        add.add(Figure::AdjustedBodyWeight, r.weights->adjusted, E::Weight);
    }
    for (const ClearanceRow& row : clearanceRows) {
        if (const std::optional<ClearanceByWeight>& clearance = clearanceBy(r, row.weight))
            add.add(row.figure, double(estimateOf(*clearance, row.jaffe)), byAge);
    }
    if (r.recommendedWeight) {
        const auto recommended =
            std::ranges::find(recommendedRows, *r.recommendedWeight, &RecommendedRow::weight);
        add.addWord(Figure::RecommendedDosingWeight,
                    rowOf(egfrFigures, recommended->row)->screenLabel, recommended->written);
    }
}

// What the warnings look at.
constexpr std::array<std::pair<Measure, E>, 5> measuredEntries{{
    {Measure::Age, E::Age},
    {Measure::Creatinine, E::Creatinine},
    {Measure::Weight, E::Weight},
    {Measure::Height, E::Height},
    {Measure::CystatinC, E::CystatinC},
}};

QStringList warningsOf(const EgfrEntries& entries, const FormResult& result)
{
    QStringList warnings = givenEntryWarnings(entries, measuredEntries, {WarningScope::Adult});
    if (result.isIncalculable(Figure::EgfrCystatinC))
        warnings << incalculableWarning(gfrFigure::cystatinC.recordLabel, u"シスタチンC");
    const auto shown = [&result](Figure figure) {
        const FigureValue* value = result.value(figure);
        return value ? std::optional(shownValue(value->number, value->row->pattern)) : std::nullopt;
    };
    const std::optional<double> creatinineBased = shown(Figure::EgfrCreatinine);
    const std::optional<double> cystatinBased = shown(Figure::EgfrCystatinC);
    if (creatinineBased && cystatinBased) {
        if (const auto disagreement = markerDisagreement(*creatinineBased, *cystatinBased))
            warnings << *disagreement;
    }
    if (const auto high = highRenalFunction(result.figures, RenalFunctionKind::Estimated))
        warnings << *high;
    return warnings;
}

// Which eGFR the category was taken from, as the record says it.
QString categoryBasis(const FormResult& result)
{
    if (result.value(Figure::EgfrMean))
        return u"（eGFR平均による）"_s;
    return result.value(Figure::EgfrCreatinine) ? u"（eGFRcreatによる）"_s : u"（eGFRcysによる）"_s;
}

QString weightBasis(const EgfrEntries& entries, const FormResult& result, DosingWeight weight)
{
    switch (weight) {
    case DosingWeight::Ideal:
        return lighterThanIdeal(checkedValue(entries, E::Weight),
                                result.value(Figure::IdealBodyWeight)->number)
                   ? u"実体重：理想体重未満のため"_s
                   : u"理想体重"_s;
    case DosingWeight::Adjusted:
        return u"補正体重"_s;
    case DosingWeight::Actual:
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

// How a Cockcroft-Gault row was computed: by which weight, with which creatinine.
QString rowBasis(const EgfrEntries& entries, const FormResult& result, const ClearanceRow& row)
{
    return weightBasis(entries, result, row.weight) + u"、"_s + creatinineBasis(entries, row.jaffe);
}

// The figure as the record lists it: the category with the eGFR it was taken from, each
// Cockcroft-Gault row with the weight and the creatinine it was computed by, so that a query to a
// prescriber says which weight was used.
RecordValue recordedEgfrFigure(const EgfrEntries& entries, const FormResult& result,
                               const FigureValue& value)
{
    // "推奨：補正体重（BMI 32.9）": the weight and the index it was chosen by.
    if (value.figure() == Figure::RecommendedDosingWeight)
        return {value.row->recordLabel.toString() + u"："_s + value.word.toString() + u"（BMI "_s +
                    result.text(Figure::BodyMassIndex) + u"）"_s,
                {},
                {}};
    RecordValue recorded = recordedFigure(value);
    if (value.figure() == Figure::GfrCategory)
        recorded.text += categoryBasis(result);
    else if (const ClearanceRow* row = clearanceRowOf(value.figure()))
        recorded.unit += u"（"_s + rowBasis(entries, result, *row) + u"）"_s;
    return recorded;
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
            const double ideal = idealBodyWeight(*entries.sex, *height);
            r.weights = DosingWeights{
                ideal,
                *weight > ideal ? std::optional(adjustedBodyWeight(ideal, *weight)) : std::nullopt,
                percentOfIdealWeight(*weight, ideal)};
        }
    }
    if (creatinine) {
        r.creatinineBased = gfrEstimate(egfrCreatinine(*entries.sex, age, *creatinine), r.bsa);
        r.ckdEpi2021 = gfrEstimate(egfrCkdEpi2021(*entries.sex, age, *creatinine), r.bsa);
    }
    if (isGiven(entries, E::CystatinC))
        r.cystatinBased = gfrEstimate(
            egfrCystatinC(*entries.sex, age, checkedValue(entries, E::CystatinC)), r.bsa);
    if (r.creatinineBased && r.cystatinBased && !isPossibleValue(r.cystatinBased->perStandardBsa)) {
        r.cystatinBased.reset();
        r.cystatinIncalculable = true;
    }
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
        const float factor = *entries.sex == Sex::Female
                                 ? float(runCDbl(cockcroftGaultFemaleFactors.front()))
                                 : 1.0f;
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
                byWeight(lighterThanIdeal(*weight, r.weights->ideal) ? *weight : r.weights->ideal);
            if (r.weights->adjusted)
                r.byAdjustedWeight = byWeight(*r.weights->adjusted);
            // An obese patient's adjusted weight; where the patient is no heavier than the ideal
            // weight there is none, and the ideal row takes the lower actual one.
            const DosingWeight recommended = recommendedDosingWeight(*r.bodyMassIndex);
            r.recommendedWeight = recommended == DosingWeight::Adjusted && !r.byAdjustedWeight
                                      ? DosingWeight::Ideal
                                      : recommended;
        }
    }
    return r;
}

QString clearanceRowBasis(const EgfrEntries& entries, const FormResult& result, Figure figure)
{
    const ClearanceRow* row = clearanceRowOf(figure);
    return row ? rowBasis(entries, result, *row) : QString();
}

FormOutcome<E> computeEgfr(const EgfrEntries& entries)
{
    FormOutcome<E> outcome;
    if (auto failure = checkEgfr(entries)) {
        outcome = *failure;
        return outcome;
    }
    FigureAdder<E> add(outcome, egfrFigures, longestEntry(entries));
    addFigures(add, egfrResults(entries));
    if (!add.failed())
        add.result().warnings = warningsOf(entries, add.result());
    return outcome;
}

Record egfrRecord(const EgfrEntries& entries, const FormResult& result)
{
    Record record{egfrTitle.toString(),
                  recordedInputs(recordedAge, entries)
                      << recordedSex(adultSexName(*entries.sex).toString())
                      << recordedInputs(recordedLaboratoryAndBody, entries),
                  {},
                  result.warnings};
    for (const FigureRow& row : egfrFigures) {
        if (const FigureValue* value = result.value(row.figure))
            record.results << recordedEgfrFigure(entries, result, *value);
        else if (result.isIncalculable(row.figure))
            record.results << recordedIncalculable(row);
    }
    return record;
}
