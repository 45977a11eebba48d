#include "cli/EgfrCalculation.h"

#include "cli/SexedOutcome.h"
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
    return sexedOutcome<EgfrEntries>(patient, egfrInputs, &evaluateEgfr, egfrResultColumns);
}
