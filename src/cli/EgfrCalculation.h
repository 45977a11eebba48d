#pragma once

#include "cli/Inputs.h"
#include "cli/Outcome.h"

#include <array>

// The eGFR window's calculation on a patient's texts: its form with the texts as its entries, and
// the figures its window would show, of which only those the entries allow are given.

namespace resultColumn {
inline constexpr ResultColumn egfrCreatinine{Figure::EgfrCreatinine, u"egfr_creat", u"eGFRcreat",
                                             u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrCystatinC{Figure::EgfrCystatinC, u"egfr_cys", u"eGFRcys",
                                            u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrMean{Figure::EgfrMean, u"egfr_mean", u"eGFRmean",
                                       u"mL/min/1.73m²"};
inline constexpr ResultColumn gfrCategory{Figure::GfrCategory, u"gfr_category", u"GFR category",
                                          u""};
inline constexpr ResultColumn bsa{Figure::BodySurfaceArea, u"bsa", u"BSA", u"m²"};
inline constexpr ResultColumn egfrCreatinineMlPerMin{Figure::EgfrCreatinineMlPerMin,
                                                     u"egfr_creat_ml_min", u"eGFRcreat", u"mL/min"};
inline constexpr ResultColumn egfrCystatinCMlPerMin{Figure::EgfrCystatinCMlPerMin,
                                                    u"egfr_cys_ml_min", u"eGFRcys", u"mL/min"};
inline constexpr ResultColumn egfrMeanMlPerMin{Figure::EgfrMeanMlPerMin, u"egfr_mean_ml_min",
                                               u"eGFRmean", u"mL/min"};
inline constexpr ResultColumn cockcroftGaultMlPerMin{
    Figure::CockcroftGaultMlPerMin, u"clcr_cg_ml_min", u"CLcr (Cockcroft-Gault)", u"mL/min"};
inline constexpr ResultColumn cockcroftGaultJaffeMlPerMin{
    Figure::CockcroftGaultJaffeMlPerMin, u"clcr_cg_jaffe_ml_min",
    u"CLcr (Cockcroft-Gault, creatinine + 0.2)", u"mL/min"};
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
