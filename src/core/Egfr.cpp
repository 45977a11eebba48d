#include "core/Egfr.h"

#include "core/EgfrControlNames.h"
#include "core/ResultText.h"
#include "core/RuntimePow.h"
#include "core/StringVal.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// A field that may be left empty, and what it says when it holds something other than a number
// above 0.
struct OptionalField {
    QString EgfrEntries::*text;
    QStringView field;
    QStringView invalidMessage;
};

constexpr std::array<OptionalField, 2> laboratoryFields{{
    {&EgfrEntries::creatinine, egfrControl::SCegfr, quantity::creatinine.invalidMessage},
    {&EgfrEntries::cystatinC, egfrControl::CysCegfr, egfrMessage::cystatinC},
}};

constexpr std::array<OptionalField, 2> bodyFields{{
    {&EgfrEntries::height, egfrControl::HTegfr, quantity::height.invalidMessage},
    {&EgfrEntries::weight, egfrControl::BWegfr, quantity::weight.invalidMessage},
}};

template <std::size_t N>
std::optional<CheckFailure> firstInvalid(const EgfrEntries& entries,
                                         const std::array<OptionalField, N>& fields)
{
    for (const OptionalField& f : fields) {
        const QString& text = entries.*f.text;
        if (!isEmptyEntry(text) && !positiveEntry(text))
            return CheckFailure{f.field, f.invalidMessage};
    }
    return std::nullopt;
}

// The lower bound of each category but the last, highest first.
constexpr std::array<std::pair<double, GfrCategory>, 5> categoryFloors{{
    {90.0, GfrCategory::G1},
    {60.0, GfrCategory::G2},
    {45.0, GfrCategory::G3a},
    {30.0, GfrCategory::G3b},
    {15.0, GfrCategory::G4},
}};

bool given(const QString& text)
{
    return !isEmptyEntry(text);
}

// A value of an entry that has passed its check.
double checkedValue(const QString& text)
{
    return positiveEntry(text).value();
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

QString optionalText(const std::optional<double>& value, QString (*format)(double))
{
    return value ? format(*value) : QString();
}

std::optional<double> perStandardBsa(const std::optional<GfrEstimate>& estimate)
{
    return estimate ? std::optional(estimate->perStandardBsa) : std::nullopt;
}

std::optional<double> perBody(const std::optional<GfrEstimate>& estimate)
{
    return estimate ? estimate->perBody : std::nullopt;
}

std::optional<double> clearance(const std::optional<CockcroftGault>& r)
{
    return r ? std::optional(double(r->estimate)) : std::nullopt;
}

} // namespace

double egfrCreatinine(Sex sex, double age, double creatinine)
{
    const double creatinineTerm = RuntimePow(creatinine, -1.094);
    const double ageTerm = RuntimePow(age, -0.287);
    const double scaled = 194.0 * creatinineTerm;
    const double estimate = scaled * ageTerm;
    return sex == Sex::Female ? estimate * 0.739 : estimate;
}

double egfrCystatinC(Sex sex, double age, double cystatinC)
{
    const double cystatinTerm = RuntimePow(cystatinC, -1.019);
    const double ageTerm = RuntimePow(0.996, age);
    const double scaled = 104.0 * cystatinTerm;
    const double product = scaled * ageTerm;
    const double bySex = sex == Sex::Female ? product * 0.929 : product;
    return bySex - 8.0;
}

double deIndexed(double perStandardBsa, double bsa)
{
    const double product = perStandardBsa * bsa;
    return product / 1.73;
}

GfrCategory gfrCategory(double perStandardBsa)
{
    const double shown = StringVal(mlPerMinText(perStandardBsa));
    for (const auto& [floor, category] : categoryFloors) {
        if (shown >= floor)
            return category;
    }
    return GfrCategory::G5;
}

QStringView gfrCategoryText(GfrCategory category)
{
    switch (category) {
    case GfrCategory::G1:
        return u"G1";
    case GfrCategory::G2:
        return u"G2";
    case GfrCategory::G3a:
        return u"G3a";
    case GfrCategory::G3b:
        return u"G3b";
    case GfrCategory::G4:
        return u"G4";
    case GfrCategory::G5:
        break;
    }
    return u"G5";
}

float jaffeCreatinine(double enzymatic)
{
    return toSingle(enzymatic + 0.2);
}

std::optional<CheckFailure> checkEgfr(const EgfrEntries& entries)
{
    using namespace egfrControl;
    if (isEmptyEntry(entries.age))
        return CheckFailure{YEARegfr, quantity::age.emptyMessage};
    const std::optional<double> age = positiveEntry(entries.age);
    if (!age)
        return CheckFailure{YEARegfr, quantity::age.invalidMessage};
    if (*age < egfrMinimumAge)
        return CheckFailure{YEARegfr, egfrMessage::underAge};
    if (!given(entries.creatinine) && !given(entries.cystatinC))
        return CheckFailure{SCegfr, quantity::creatinine.emptyMessage};
    if (auto failure = firstInvalid(entries, laboratoryFields))
        return failure;
    // The body surface area needs both; one alone would silently leave the mL/min values out.
    if (given(entries.height) != given(entries.weight))
        return CheckFailure{given(entries.height) ? BWegfr : HTegfr, egfrMessage::heightAndWeight};
    return firstInvalid(entries, bodyFields);
}

std::variant<CheckFailure, EgfrResults> evaluateEgfr(const EgfrEntries& entries)
{
    if (auto failure = checkEgfr(entries))
        return *failure;

    EgfrResults r;
    const double age = checkedValue(entries.age);
    if (given(entries.height))
        r.bsa = duBois(checkedValue(entries.height), checkedValue(entries.weight)).bsa;
    const auto estimate = [&r](double perStandard) {
        return GfrEstimate{perStandard,
                           r.bsa ? std::optional(deIndexed(perStandard, *r.bsa)) : std::nullopt};
    };
    if (given(entries.creatinine))
        r.creatinineBased =
            estimate(egfrCreatinine(entries.sex, age, checkedValue(entries.creatinine)));
    if (given(entries.cystatinC))
        r.cystatinBased =
            estimate(egfrCystatinC(entries.sex, age, checkedValue(entries.cystatinC)));
    if (r.creatinineBased && r.cystatinBased) {
        const double sum = r.creatinineBased->perStandardBsa + r.cystatinBased->perStandardBsa;
        r.mean = estimate(sum / 2.0);
    }
    const GfrEstimate& categorised =
        r.mean ? *r.mean : (r.creatinineBased ? *r.creatinineBased : *r.cystatinBased);
    r.category = gfrCategory(categorised.perStandardBsa);

    if (given(entries.weight) && given(entries.creatinine)) {
        // As the Cockcroft-Gault page reads its fields and its female factor.
        const float factor =
            entries.sex == Sex::Female ? float(runCDbl(cockcroftGaultFemaleFactors.front())) : 1.0f;
        const float cgAge = entryValue(entries.age);
        const float weight = entryValue(entries.weight);
        r.cockcroftGault = cockcroftGault(cgAge, weight, entryValue(entries.creatinine), factor);
        r.cockcroftGaultJaffe = cockcroftGault(
            cgAge, weight, jaffeCreatinine(checkedValue(entries.creatinine)), factor);
    }

    // Only extreme entries get here (a weight too large for single precision over a creatinine
    // close to 0); a result that is not a number is never shown.
    if (!isFinite(r.creatinineBased) || !isFinite(r.cystatinBased) || !isFinite(r.mean) ||
        !isFinite(r.cockcroftGault) || !isFinite(r.cockcroftGaultJaffe))
        return CheckFailure{egfrControl::SCegfr, noFiniteEstimateMessage};
    return r;
}

EgfrResultTexts egfrResultTexts(const EgfrResults& r)
{
    return {
        .creatinineBased = optionalText(perStandardBsa(r.creatinineBased), mlPerMinText),
        .cystatinBased = optionalText(perStandardBsa(r.cystatinBased), mlPerMinText),
        .mean = optionalText(perStandardBsa(r.mean), mlPerMinText),
        .category = gfrCategoryText(r.category).toString(),
        .bsa = optionalText(r.bsa, twoDecimalsText),
        .creatinineBasedPerBody = optionalText(perBody(r.creatinineBased), mlPerMinText),
        .cystatinBasedPerBody = optionalText(perBody(r.cystatinBased), mlPerMinText),
        .meanPerBody = optionalText(perBody(r.mean), mlPerMinText),
        .cockcroftGault = optionalText(clearance(r.cockcroftGault), mlPerMinText),
        .cockcroftGaultJaffe = optionalText(clearance(r.cockcroftGaultJaffe), mlPerMinText),
    };
}
