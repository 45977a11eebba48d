#pragma once

#include "cli/Inputs.h"
#include "cli/Outcome.h"

#include <array>

// The four clearance equations on a patient's texts: each one's form with the texts as its
// entries, and the figures its window would show.

namespace resultColumn {
inline constexpr ResultColumn clcrMlPerMin{Figure::ClearanceMlPerMin, u"clcr_ml_min", u"CLcr",
                                           u"mL/min"};
inline constexpr ResultColumn clcrLitresPerHour{Figure::ClearanceLitresPerHour, u"clcr_l_hr",
                                                u"CLcr", u"L/hr"};
inline constexpr ResultColumn clcrMlPerMinFor70kg{Figure::ClearanceMlPerMinFor70kg,
                                                  u"clcr_70kg_ml_min", u"CLcr", u"mL/min/70kg"};
} // namespace resultColumn

inline constexpr std::array<const ResultColumn*, 2> clearanceResultColumns{
    &resultColumn::clcrMlPerMin, &resultColumn::clcrLitresPerHour};
inline constexpr std::array<const ResultColumn*, 3> jelliffeResultColumns{
    &resultColumn::clcrMlPerMin, &resultColumn::clcrLitresPerHour,
    &resultColumn::clcrMlPerMinFor70kg};

Outcome cockcroftGaultOutcome(const Patient& patient);
Outcome jelliffeOutcome(const Patient& patient);
Outcome sanakaOutcome(const Patient& patient);
Outcome paediatricOutcome(const Patient& patient);
