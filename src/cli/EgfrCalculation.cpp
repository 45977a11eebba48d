/*
 * Turns a patient's texts into the entries of the eGFR form, computes it and gives its figures
 * under egfrResultColumns, or a failure when the sex or the rounding choice cannot be read.
 */
#include "cli/EgfrCalculation.h"

#include "cli/EntryMapping.h"
#include "cli/SexText.h"
#include "cli/YesNoText.h"
#include "core/EgfrForm.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<EntryInput<EgfrEntry>, 5> egfrInputs{{
    {EgfrEntry::Age, Input::Age},
    {EgfrEntry::Creatinine, Input::Creatinine},
    {EgfrEntry::CystatinC, Input::CystatinC},
    {EgfrEntry::Height, Input::Height},
    {EgfrEntry::Weight, Input::Weight},
}};

} // namespace

Outcome egfrOutcome(const Patient& patient)
{
    const SexChoice sex = chosenSex(patient);
    if (!sex.sex)
        return Outcome::failed(Outcome::Failure::Request, sex.problem);
    const QString roundUpText = patient.text(Input::RoundUpCreatinine);
    const std::optional<bool> roundUp = yesNoFromText(roundUpText);
    if (!roundUp)
        return Outcome::failed(Outcome::Failure::Request,
                               u"%1 \"%2\" is neither yes nor no (1 or 0)"_s.arg(
                                   nameOf(Input::RoundUpCreatinine).column, roundUpText.trimmed()));
    // The table fills only the entries that are passed on as texts; sex and rounding are set
    // afterwards, already parsed, since no row of egfrInputs covers them.
    auto entries = entriesOf<EgfrEntries>(patient, egfrInputs);
    entries.sex = *sex.sex;
    entries.roundUpCreatinine = *roundUp;
    return withSex(outcomeOf(computeEgfr(entries), egfrResultColumns), *sex.sex);
}
