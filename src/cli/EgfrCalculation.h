/*
 * Declares the eGFR calculation and describes the columns its results are given in. Each column
 * ties a figure to the name, label and unit it is shown with, and egfrResultColumns lists them in
 * output order, which egfrOutcome passes on with the computed form. The columns are inline
 * constants, so each is one object across the program and the pointers in the list are the same in
 * every file that includes them.
 */
#pragma once

#include "cli/Inputs.h"
#include "cli/Outcome.h"

#include <array>

// The eGFR window's calculation on a patient's texts: its form with the texts as its entries, and
// the figures its window would show, of which only those the entries allow are given.

namespace resultColumn {
// A new column also needs its pointer in egfrResultColumns and the array's size raised by one. A
// size raised without a pointer leaves a null one at the end.
inline constexpr ResultColumn egfrCreatinine{Figure::EgfrCreatinine, u"egfr_creat", u"eGFRcreat",
                                             u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrCystatinC{Figure::EgfrCystatinC, u"egfr_cys", u"eGFRcys",
                                            u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrMean{Figure::EgfrMean, u"egfr_mean", u"eGFRmean",
                                       u"mL/min/1.73m²"};
// A category is no quantity, so its unit is empty.
inline constexpr ResultColumn gfrCategory{Figure::GfrCategory, u"gfr_category", u"GFR category",
                                          u""};
inline constexpr ResultColumn bsa{Figure::BodySurfaceArea, u"bsa", u"BSA", u"m²"};
// The label is the same as that of egfr_creat; only the column name and the unit tell the two
// apart. The cystatin C and mean columns are paired in the same way.
inline constexpr ResultColumn egfrCreatinineMlPerMin{Figure::EgfrCreatinineMlPerMin,
                                                     u"egfr_creat_ml_min", u"eGFRcreat", u"mL/min"};
inline constexpr ResultColumn egfrCystatinCMlPerMin{Figure::EgfrCystatinCMlPerMin,
                                                    u"egfr_cys_ml_min", u"eGFRcys", u"mL/min"};
inline constexpr ResultColumn egfrMeanMlPerMin{Figure::EgfrMeanMlPerMin, u"egfr_mean_ml_min",
                                               u"eGFRmean", u"mL/min"};
inline constexpr ResultColumn cockcroftGaultMlPerMin{
    Figure::CockcroftGaultMlPerMin, u"clcr_cg_ml_min", u"CLcr (Cockcroft-Gault)", u"mL/min"};
// By its label, creatinine goes in raised by 0.2, so 0.80 counts as 1.00. As creatinine divides in
// Cockcroft-Gault, this figure comes out below clcr_cg_ml_min for the same patient.
inline constexpr ResultColumn cockcroftGaultJaffeMlPerMin{
    Figure::CockcroftGaultJaffeMlPerMin, u"clcr_cg_jaffe_ml_min",
    u"CLcr (Cockcroft-Gault, creatinine + 0.2)", u"mL/min"};
inline constexpr ResultColumn bodyMassIndex{Figure::BodyMassIndex, u"bmi", u"BMI", u"kg/m²"};
inline constexpr ResultColumn idealWeight{Figure::IdealBodyWeight, u"ideal_weight",
                                          u"Ideal body weight (Devine)", u"kg"};
inline constexpr ResultColumn adjustedWeight{Figure::AdjustedBodyWeight, u"adjusted_weight",
                                             u"Adjusted body weight", u"kg"};
// By its label, the lower of the two weights counts: with an ideal weight of 60 kg, a patient of
// 80 kg is reckoned at 60 and one of 50 kg at 50.
inline constexpr ResultColumn cockcroftGaultIdealMlPerMin{
    Figure::CockcroftGaultIdealMlPerMin, u"clcr_cg_ideal_ml_min",
    u"CLcr (Cockcroft-Gault, ideal body weight or the lower actual one)", u"mL/min"};
inline constexpr ResultColumn cockcroftGaultIdealJaffeMlPerMin{
    Figure::CockcroftGaultIdealJaffeMlPerMin, u"clcr_cg_ideal_jaffe_ml_min",
    u"CLcr (Cockcroft-Gault, ideal body weight or the lower actual one, creatinine + 0.2)",
    u"mL/min"};
// Unlike the ideal-weight columns, the label names no fallback to the actual weight.
inline constexpr ResultColumn cockcroftGaultAdjustedMlPerMin{
    Figure::CockcroftGaultAdjustedMlPerMin, u"clcr_cg_adjusted_ml_min",
    u"CLcr (Cockcroft-Gault, adjusted body weight)", u"mL/min"};
inline constexpr ResultColumn cockcroftGaultAdjustedJaffeMlPerMin{
    Figure::CockcroftGaultAdjustedJaffeMlPerMin, u"clcr_cg_adjusted_jaffe_ml_min",
    u"CLcr (Cockcroft-Gault, adjusted body weight, creatinine + 0.2)", u"mL/min"};
// Marked as a reference in the label, which both CKD-EPI columns share; the unit tells them apart.
inline constexpr ResultColumn egfrCkdEpi2021{Figure::EgfrCkdEpi2021, u"egfr_ckdepi2021",
                                             u"CKD-EPI 2021 (reference)", u"mL/min/1.73m²"};
inline constexpr ResultColumn egfrCkdEpi2021MlPerMin{Figure::EgfrCkdEpi2021MlPerMin,
                                                     u"egfr_ckdepi2021_ml_min",
                                                     u"CKD-EPI 2021 (reference)", u"mL/min"};
} // namespace resultColumn

// Columns added later stand after the earlier ones, so that a file written before keeps its
// columns' places.
inline constexpr std::array<const ResultColumn*, 19> egfrResultColumns{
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
    &resultColumn::bodyMassIndex,
    &resultColumn::idealWeight,
    &resultColumn::adjustedWeight,
    &resultColumn::cockcroftGaultIdealMlPerMin,
    &resultColumn::cockcroftGaultIdealJaffeMlPerMin,
    &resultColumn::cockcroftGaultAdjustedMlPerMin,
    &resultColumn::cockcroftGaultAdjustedJaffeMlPerMin,
    &resultColumn::egfrCkdEpi2021,
    &resultColumn::egfrCkdEpi2021MlPerMin,
};

// An unreadable sex or rounding choice gives a failed outcome of the kind Request, before anything
// is computed. The sex is checked first, so its problem is the one told when both are wrong.
Outcome egfrOutcome(const Patient& patient);
