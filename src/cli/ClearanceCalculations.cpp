#include "cli/ClearanceCalculations.h"

#include "cli/SexText.h"
#include "core/ControlNames.h"
#include "core/Equations.h"
#include "core/PageChecks.h"
#include "core/ResultText.h"
#include "core/StringVal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Which of the patient's texts stands in which field of the page.
struct FieldInput {
    QStringView field;
    Input input;
};
using PageFields = std::array<FieldInput, 3>;

constexpr PageFields cockcroftGaultFields{{
    {control::YEARcg, Input::Age},
    {control::BWcg, Input::Weight},
    {control::SCcg, Input::Creatinine},
}};
constexpr PageFields jelliffeFields{{
    {control::YEARjf, Input::Age},
    {control::BWjf, Input::Weight},
    {control::SCjf, Input::Creatinine},
}};
constexpr PageFields sanakaMaleFields{{
    {control::AlbSnkM, Input::Albumin},
    {control::BWSnkM, Input::Weight},
    {control::ScSnkM, Input::Creatinine},
}};
constexpr PageFields sanakaFemaleFields{{
    {control::AlbSnkF, Input::Albumin},
    {control::BWSnkF, Input::Weight},
    {control::ScSnkF, Input::Creatinine},
}};
constexpr PageFields paediatricFields{{
    {control::HtKid, Input::Height},
    {control::BwKid, Input::Weight},
    {control::ScKid, Input::Creatinine},
}};

// The page's checks on the texts as the page's fields would hold them; the message of the first
// that fails.
std::optional<QString> failedCheck(const PageChecks& checks, const PageFields& fields,
                                   const Patient& patient)
{
    const auto failure = checkPage(checks, [&](QStringView field) {
        const auto found = std::ranges::find(fields, field, &FieldInput::field);
        if (found == fields.end())
            throw std::logic_error("a page check names a field that has no input");
        return patient.text(found->input);
    });
    if (!failure)
        return std::nullopt;
    return failure->message.toString();
}

float valueOf(const Patient& patient, Input input)
{
    return entryValue(patient.text(input));
}

// The popup item the given factor names, read as the window reads the item it shows; nullopt
// when it names neither item.
std::optional<float> femaleFactor(const Patient& patient)
{
    const QString text = patient.text(Input::FemaleFactor).trimmed();
    if (text.isEmpty())
        return float(runCDbl(cockcroftGaultFemaleFactors.front()));
    if (!StringValReadsWhole(text))
        return std::nullopt;
    for (const QStringView item : cockcroftGaultFemaleFactors) {
        if (StringVal(text) == runCDbl(item))
            return float(runCDbl(item));
    }
    return std::nullopt;
}

// The result fields' texts; an estimate that is not finite is no result.
Outcome estimateOutcome(float estimate, std::optional<float> estimateFor70kg = std::nullopt)
{
    if (!std::isfinite(estimate) || (estimateFor70kg && !std::isfinite(*estimateFor70kg)))
        return Outcome::failed(Outcome::Failure::Check, noFiniteEstimateMessage.toString());
    Outcome outcome;
    outcome.results = {{&resultColumn::clcrMlPerMin, mlPerMinText(double(estimate))},
                       {&resultColumn::clcrLitresPerHour, litresPerHourText(estimate)}};
    if (estimateFor70kg)
        outcome.results.append(
            {&resultColumn::clcrMlPerMinFor70kg, mlPerMinText(double(*estimateFor70kg))});
    return outcome;
}

} // namespace

Outcome cockcroftGaultOutcome(const Patient& patient)
{
    const SexChoice sex = chosenSex(patient, Sex::Male);
    if (!sex.sex)
        return Outcome::failed(Outcome::Failure::Request, sex.problem);
    const std::optional<float> factorForWomen = femaleFactor(patient);
    if (!factorForWomen)
        return Outcome::failed(Outcome::Failure::Request,
                               u"female factor \"%1\" is neither 0.85 nor 0.80"_s.arg(
                                   patient.text(Input::FemaleFactor).trimmed()));
    if (const auto message = failedCheck(pageChecks::cockcroftGault, cockcroftGaultFields, patient))
        return Outcome::failed(Outcome::Failure::Check, *message);
    // As on the page, the factor counts only for a woman.
    const float factor = *sex.sex == Sex::Female ? *factorForWomen : 1.0f;
    return estimateOutcome(cockcroftGault(valueOf(patient, Input::Age),
                                          valueOf(patient, Input::Weight),
                                          valueOf(patient, Input::Creatinine), factor)
                               .estimate);
}

Outcome jelliffeOutcome(const Patient& patient)
{
    const SexChoice sex = chosenSex(patient, Sex::Male);
    if (!sex.sex)
        return Outcome::failed(Outcome::Failure::Request, sex.problem);
    if (const auto message = failedCheck(pageChecks::jelliffe, jelliffeFields, patient))
        return Outcome::failed(Outcome::Failure::Check, *message);
    const float factor = *sex.sex == Sex::Female ? jelliffeFemaleFactor : 1.0f;
    const Jelliffe estimate =
        jelliffe(valueOf(patient, Input::Age), valueOf(patient, Input::Weight),
                 valueOf(patient, Input::Creatinine), factor);
    return estimateOutcome(estimate.estimate, estimate.estimateFor70kg);
}

Outcome sanakaOutcome(const Patient& patient)
{
    // Each sex has an equation of its own: the sex is asked for, not taken as the male the page
    // starts with.
    const SexChoice sex = chosenSex(patient, std::nullopt);
    if (!sex.sex)
        return Outcome::failed(Outcome::Failure::Request, sex.problem);
    const bool male = *sex.sex == Sex::Male;
    if (const auto message = failedCheck(male ? pageChecks::sanakaMale : pageChecks::sanakaFemale,
                                         male ? sanakaMaleFields : sanakaFemaleFields, patient))
        return Outcome::failed(Outcome::Failure::Check, *message);
    return estimateOutcome(sanaka(*sex.sex, valueOf(patient, Input::Weight),
                                  valueOf(patient, Input::Albumin),
                                  valueOf(patient, Input::Creatinine))
                               .estimate);
}

Outcome paediatricOutcome(const Patient& patient)
{
    if (const auto message = failedCheck(pageChecks::paediatric, paediatricFields, patient))
        return Outcome::failed(Outcome::Failure::Check, *message);
    return estimateOutcome(paediatric(valueOf(patient, Input::Height),
                                      valueOf(patient, Input::Weight),
                                      valueOf(patient, Input::Creatinine))
                               .estimate);
}
