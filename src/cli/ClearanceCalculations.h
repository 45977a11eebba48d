#pragma once

#include "cli/Inputs.h"
#include "cli/Outcome.h"

// The four clearance pages' calculations on a patient's texts: the page's checks on the fields
// the texts stand in, its equation, and the texts its result fields would show.

namespace resultColumn {
inline constexpr ResultColumn clcrMlPerMin{u"clcr_ml_min", u"CLcr", u"mL/min"};
inline constexpr ResultColumn clcrLitresPerHour{u"clcr_l_hr", u"CLcr", u"L/hr"};
inline constexpr ResultColumn clcrMlPerMinFor70kg{u"clcr_70kg_ml_min", u"CLcr", u"mL/min/70kg"};
} // namespace resultColumn

Outcome cockcroftGaultOutcome(const Patient& patient);
Outcome jelliffeOutcome(const Patient& patient);
Outcome sanakaOutcome(const Patient& patient);
Outcome paediatricOutcome(const Patient& patient);
