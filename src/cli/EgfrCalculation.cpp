#include "cli/EgfrCalculation.h"

#include "cli/SexText.h"
#include "core/Egfr.h"

namespace {

// Each result field's text, in the order of egfrResultColumns.
constexpr std::array<QString EgfrResultTexts::*, egfrResultColumns.size()> textsInOrder{
    &EgfrResultTexts::creatinineBased,
    &EgfrResultTexts::cystatinBased,
    &EgfrResultTexts::mean,
    &EgfrResultTexts::category,
    &EgfrResultTexts::bsa,
    &EgfrResultTexts::creatinineBasedPerBody,
    &EgfrResultTexts::cystatinBasedPerBody,
    &EgfrResultTexts::meanPerBody,
    &EgfrResultTexts::cockcroftGault,
    &EgfrResultTexts::cockcroftGaultJaffe,
};

} // namespace

Outcome egfrOutcome(const Patient& patient)
{
    const SexChoice sex = chosenSex(patient, Sex::Male);
    if (!sex.sex)
        return Outcome::failed(Outcome::Failure::Request, sex.problem);
    const EgfrEntries entries{
        .age = patient.text(Input::Age),
        .sex = *sex.sex,
        .creatinine = patient.text(Input::Creatinine),
        .cystatinC = patient.text(Input::CystatinC),
        .height = patient.text(Input::Height),
        .weight = patient.text(Input::Weight),
    };
    const auto evaluated = evaluateEgfr(entries);
    if (const auto* failure = std::get_if<CheckFailure>(&evaluated))
        return Outcome::failed(Outcome::Failure::Check, failure->message.toString());
    const EgfrResultTexts texts = egfrResultTexts(std::get<EgfrResults>(evaluated));
    Outcome outcome;
    for (std::size_t i = 0; i < egfrResultColumns.size(); ++i) {
        const QString& text = texts.*textsInOrder[i];
        // A figure the entries do not allow is absent, as its field stays empty.
        if (!text.isEmpty())
            outcome.results.append({egfrResultColumns[i], text});
    }
    return outcome;
}
