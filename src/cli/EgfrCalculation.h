#pragma once

#include "cli/Inputs.h"
#include "cli/Outcome.h"

#include <array>

// The eGFR window's calculation on a patient's texts: its checks, its equations and the texts of
// its result fields, of which only those the entries allow are given.

namespace resultColumn {
inline constexpr ResultColumn egfrCreatinine{u"egfr_creat", u"eGFRcreat", u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrCystatinC{u"egfr_cys", u"eGFRcys", u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrMean{u"egfr_mean", u"eGFRmean", u"mL/min/1.73m²"};
inline constexpr ResultColumn gfrCategory{u"gfr_category", u"GFR category", u""};
inline constexpr ResultColumn bsa{u"bsa", u"BSA", u"m²"};
inline constexpr ResultColumn egfrCreatinineMlPerMin{u"egfr_creat_ml_min", u"eGFRcreat", u"mL/min"};
inline constexpr ResultColumn egfrCystatinCMlPerMin{u"egfr_cys_ml_min", u"eGFRcys", u"mL/min"};
inline constexpr ResultColumn egfrMeanMlPerMin{u"egfr_mean_ml_min", u"eGFRmean", u"mL/min"};
inline constexpr ResultColumn cockcroftGaultMlPerMin{u"clcr_cg_ml_min", u"CLcr (Cockcroft-Gault)",
                                                     u"mL/min"};
inline constexpr ResultColumn cockcroftGaultJaffeMlPerMin{
    u"clcr_cg_jaffe_ml_min", u"CLcr (Cockcroft-Gault, creatinine + 0.2)", u"mL/min"};
} // namespace resultColumn

inline constexpr std::array<const ResultColumn*, 10> egfrResultColumns{
    &resultColumn::egfrCreatinine,
    &resultColumn::egfrCystatinC,
    &resultColumn::egfrMean,
    &resultColumn::gfrCategory,
    &resultColumn::bsa,
    &resultColumn::egfrCreatinineMlPerMin,
    &resultColumn::egfrCystatinCMlPerMin,
    &resultColumn::egfrMeanMlPerMin,
    &resultColumn::cockcroftGaultMlPerMin,
    &resultColumn::cockcroftGaultJaffeMlPerMin,
};

Outcome egfrOutcome(const Patient& patient);
