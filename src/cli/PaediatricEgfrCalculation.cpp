/*
 * Pairs the paediatric form's entries with the patient's inputs, the age serving as the years
 * beside separate months, and leaves the calculation to sexedOutcome; the sex is not among the
 * pairs.
 */
#include "cli/PaediatricEgfrCalculation.h"

#include "cli/SexedOutcome.h"
#include "core/PaediatricEgfrForm.h"

namespace {

using E = PaediatricEgfrEntry;

constexpr std::array<EntryInput<E>, 7> paediatricEgfrInputs{{
    {E::Years, Input::Age},
    {E::Months, Input::Months},
    {E::Height, Input::Height},
    {E::Creatinine, Input::Creatinine},
    {E::CystatinC, Input::CystatinC},
    {E::Beta2Microglobulin, Input::Beta2Microglobulin},
    {E::Weight, Input::Weight},
}};

} // namespace

Outcome paediatricEgfrOutcome(const Patient& patient)
{
    return sexedOutcome<PaediatricEgfrEntries>(patient, paediatricEgfrInputs,
                                               &computePaediatricEgfr, paediatricEgfrResultColumns);
}
