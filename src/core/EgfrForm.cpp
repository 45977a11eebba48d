#include "core/EgfrForm.h"

#include "core/EntryValue.h"
#include "core/Quantity.h"
#include "core/ResultText.h"
#include "core/StringVal.h"

#include <array>
#include <cmath>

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
    return !positiveEntry(entries[entry]);
}

// An entry that may be left empty, but holds a number above 0 when it is given.
bool givenAndNotPositive(const EgfrEntries& entries, E entry)
{
    return given(entries, entry) && notPositiveAt(entries, entry);
}

bool underAge(const EgfrEntries& entries, E)
{
    return *positiveEntry(entries[E::Age]) < egfrMinimumAge;
}

bool noLaboratoryValue(const EgfrEntries& entries, E)
{
    return !given(entries, E::Creatinine) && !given(entries, E::CystatinC);
}

// The body surface area needs both; one alone would silently leave the mL/min values out. The
// failure points at the one missing.
bool missingBesides(const EgfrEntries& entries, E missing)
{
    const E other = missing == E::Weight ? E::Height : E::Weight;
    return given(entries, other) && !given(entries, missing);
}

using Check = EntryCheck<EgfrEntries, E>;

constexpr std::array<Check, 10> checks{{
    {E::Age, quantity::age.emptyMessage, &emptyAt},
    {E::Age, quantity::age.invalidMessage, &notPositiveAt},
    {E::Age, egfrMessage::underAge, &underAge},
    {E::Creatinine, quantity::creatinine.emptyMessage, &noLaboratoryValue},
    {E::Creatinine, quantity::creatinine.invalidMessage, &givenAndNotPositive},
    {E::CystatinC, egfrMessage::cystatinC, &givenAndNotPositive},
    {E::Weight, egfrMessage::heightAndWeight, &missingBesides},
    {E::Height, egfrMessage::heightAndWeight, &missingBesides},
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

constexpr std::array<RecordedFigure, 10> recordedFigures{{
    {Figure::EgfrCreatinine, u"eGFRcreat", u"mL/min/1.73 m²"},
    {Figure::EgfrCreatinineMlPerMin, u"eGFRcreat (体表面積未補正)", u"mL/min"},
    {Figure::EgfrCystatinC, u"eGFRcys", u"mL/min/1.73 m²"},
    {Figure::EgfrCystatinCMlPerMin, u"eGFRcys (体表面積未補正)", u"mL/min"},
    {Figure::EgfrMean, u"eGFR平均", u"mL/min/1.73 m²"},
    {Figure::EgfrMeanMlPerMin, u"eGFR平均 (体表面積未補正)", u"mL/min"},
    {Figure::GfrCategory, u"GFR区分", {}},
    {Figure::BodySurfaceArea, u"体表面積", u"m²"},
    {Figure::CockcroftGaultMlPerMin, u"CCr Cockcroft-Gault (酵素法Cr)", u"mL/min"},
    {Figure::CockcroftGaultJaffeMlPerMin, u"CCr Cockcroft-Gault (Cr+0.2)", u"mL/min"},
}};

// A value of an entry that has passed its check.
double checkedValue(const EgfrEntries& entries, E entry)
{
    return positiveEntry(entries[entry]).value();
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

void add(QList<FigureText>& figures, Figure figure, const std::optional<double>& value,
         QString (*format)(double))
{
    if (value)
        figures.append({figure, format(*value)});
}

void add(QList<FigureText>& figures, Figure figure, const std::optional<GfrEstimate>& estimate,
         bool perBody)
{
    if (estimate)
        add(figures, figure, perBody ? estimate->perBody : estimate->perStandardBsa, mlPerMinText);
}

void add(QList<FigureText>& figures, Figure figure, const std::optional<CockcroftGault>& r)
{
    if (r)
        figures.append({figure, mlPerMinText(double(r->estimate))});
}

QList<FigureText> figuresOf(const EgfrResults& r)
{
    QList<FigureText> figures;
    add(figures, Figure::EgfrCreatinine, r.creatinineBased, false);
    add(figures, Figure::EgfrCystatinC, r.cystatinBased, false);
    add(figures, Figure::EgfrMean, r.mean, false);
    figures.append({Figure::GfrCategory, gfrCategoryText(r.category).toString()});
    add(figures, Figure::BodySurfaceArea, r.bsa, twoDecimalsText);
    add(figures, Figure::EgfrCreatinineMlPerMin, r.creatinineBased, true);
    add(figures, Figure::EgfrCystatinCMlPerMin, r.cystatinBased, true);
    add(figures, Figure::EgfrMeanMlPerMin, r.mean, true);
    add(figures, Figure::CockcroftGaultMlPerMin, r.cockcroftGault);
    add(figures, Figure::CockcroftGaultJaffeMlPerMin, r.cockcroftGaultJaffe);
    return figures;
}

Record recordOf(const EgfrEntries& entries, const QList<FigureText>& figures)
{
    return {egfrTitle.toString(),
            recordedInputs(recordedAge, entries)
                << recordedSex(entries.sex == Sex::Female ? u"女性"_s : u"男性"_s)
                << recordedInputs(recordedLaboratoryAndBody, entries),
            recordedResults(recordedFigures, figures)};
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
    if (given(entries, E::Height))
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
        const float cgAge = entryValue(entries[E::Age]);
        const float weight = entryValue(entries[E::Weight]);
        r.cockcroftGault =
            cockcroftGault(cgAge, weight, entryValue(entries[E::Creatinine]), factor);
        r.cockcroftGaultJaffe = cockcroftGault(
            cgAge, weight, jaffeCreatinine(checkedValue(entries, E::Creatinine)), factor);
    }
    return r;
}

FormOutcome<E> evaluateEgfr(const EgfrEntries& entries)
{
    if (auto failure = checkEgfr(entries))
        return *failure;
    const EgfrResults r = egfrResults(entries);
    // Only extreme entries get here (a weight too large for single precision over a creatinine
    // close to 0); a result that is not a number is never shown.
    if (!isFinite(r.creatinineBased) || !isFinite(r.cystatinBased) || !isFinite(r.mean) ||
        !isFinite(r.cockcroftGault) || !isFinite(r.cockcroftGaultJaffe))
        return FormFailure<E>{E::Creatinine, noEstimateMessage};
    Calculated calculated;
    calculated.figures = figuresOf(r);
    calculated.record = recordOf(entries, calculated.figures);
    return calculated;
}
