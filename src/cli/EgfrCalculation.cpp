#include "cli/EgfrCalculation.h"

#include "cli/EntryMapping.h"
#include "cli/SexText.h"
#include "core/EgfrForm.h"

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
    auto entries = entriesOf<EgfrEntries>(patient, egfrInputs);
    entries.sex = *sex.sex;
    return withSex(outcomeOf(computeEgfr(entries), egfrResultColumns), *sex.sex);
}
