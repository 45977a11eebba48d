#pragma once

#include "cli/EgfrCalculation.h"
#include "cli/Inputs.h"
#include "cli/Outcome.h"

#include <array>

// The paediatric eGFR window's calculation on a patient's texts: its form with the texts as its
// entries, and the figures its window would show, of which only those the entries allow are
// given. The eGFRs from creatinine and cystatin C and the area share the eGFR window's columns.

namespace resultColumn {
inline constexpr ResultColumn referenceCreatinine{
    Figure::ReferenceCreatinine, u"reference_creatinine", u"reference creatinine", u"mg/dL"};
inline constexpr ResultColumn egfrBeta2Microglobulin{Figure::EgfrBeta2Microglobulin, u"egfr_b2mg",
                                                     u"eGFRβ2MG", u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrBeta2MicroglobulinMlPerMin{
    Figure::EgfrBeta2MicroglobulinMlPerMin, u"egfr_b2mg_ml_min", u"eGFRβ2MG", u"mL/min"};
} // namespace resultColumn

inline constexpr std::array<const ResultColumn*, 8> paediatricEgfrResultColumns{
    &resultColumn::referenceCreatinine,
    &resultColumn::egfrCreatinine,
    &resultColumn::egfrCystatinC,
    &resultColumn::egfrBeta2Microglobulin,
    &resultColumn::bsa,
    &resultColumn::egfrCreatinineMlPerMin,
    &resultColumn::egfrCystatinCMlPerMin,
    &resultColumn::egfrBeta2MicroglobulinMlPerMin,
};

Outcome paediatricEgfrOutcome(const Patient& patient);
