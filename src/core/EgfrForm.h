#pragma once

#include "core/Egfr.h"
#include "core/Form.h"
#include "core/GfrFigures.h"
#include "core/ResultText.h"

#include <array>
#include <optional>

// The Japanese eGFR: age and sex, the enzymatic creatinine and/or cystatin C, and optionally
// height and weight for the body surface area, the mL/min values, the body measures and
// Cockcroft-Gault.
// The sex is chosen, not typed: it stands after the entries that are texts.
enum class EgfrEntry { Age, Creatinine, CystatinC, Height, Weight, Sex };

struct EgfrEntries : EntryTexts<EgfrEntry, 5> {
    // None until one is chosen: a woman taken for a man is overestimated by a third.
    std::optional<Sex> sex;
    // Whether Cockcroft-Gault counts a creatinine below lowestCountedCreatinine as that value: a
    // ward habit for the low creatinine of a frail patient, disputed, so a choice and never the
    // default. The eGFRs always take the creatinine as entered.
    bool roundUpCreatinine = false;
};

inline constexpr double lowestCountedCreatinine = 0.6;
// What the Cockcroft-Gault rows say when they took that value for the one entered.
inline constexpr QStringView roundedUpCreatinineNote = u"Cr 0.6として計算";

// The youngest age the equations were made for.
inline constexpr double egfrMinimumAge = 18.0;

namespace egfrMessage {
inline constexpr QStringView underAge = u"18歳以上の年齢を入力して下さい";
inline constexpr QStringView sexNotChosen = u"性別を選択して下さい";
inline constexpr QStringView cystatinC = u"シスタチンC値を正しく入力して下さい";
inline constexpr QStringView heightAndWeight = u"身長と体重を両方入力して下さい";
inline constexpr QStringView bodySize = u"身長と体重を確認して下さい";
} // namespace egfrMessage

// The title of the calculation's record.
inline constexpr QStringView egfrTitle = u"推算GFR（日本人）";

// The figures, in the order of the record: each eGFR per 1.73 m² with its de-indexed value, the
// category and the area, CKD-EPI 2021 for comparison, the body measures, then Cockcroft-Gault by
// each weight, with the creatinine as entered and raised by 0.2.
// clang-format off
inline constexpr std::array<FigureRow, 21> egfrFigures{{
    gfrFigure::creatinine,
    gfrFigure::creatinineMlPerMin,
    gfrFigure::cystatinC,
    gfrFigure::cystatinCMlPerMin,
    {Figure::EgfrMean, oneDecimalPattern, u"eGFR平均", u"mL/min/1.73 m²", u"egfr_mean",
     u"eGFR平均", u"eGFR平均"},
    {Figure::EgfrMeanMlPerMin, oneDecimalPattern, u"eGFR平均 (体表面積未補正)", u"mL/min",
     u"egfr_mean_ml_min", {}, u"eGFR平均 (mL/min)"},
    {Figure::GfrCategory, {}, u"GFR区分", {}, u"gfr_category", u"GFR区分", u"GFR区分"},
    gfrFigure::bodySurfaceArea,
    {Figure::BodyMassIndex, oneDecimalPattern, u"BMI", u"kg/m²", u"bmi", u"BMI", u"BMI"},
    {Figure::IdealBodyWeight, oneDecimalPattern, u"理想体重 (Devine)", u"kg", u"ideal_weight",
     u"理想体重", u"理想体重"},
    {Figure::ActualWeightPercentOfIdeal, wholeNumberPattern, u"実体重/理想体重", u"%",
     u"actual_weight_percent_of_ideal", u"実体重はIBWの", u"実体重は理想体重の何%か"},
    {Figure::AdjustedBodyWeight, oneDecimalPattern, u"補正体重", u"kg", u"adjusted_weight",
     u"補正体重", u"補正体重"},
    // The row of the weight Winter et al. recommend, by its label ("補正体重"); written "actual",
    // "ideal" or "adjusted".
    {Figure::RecommendedDosingWeight, {}, u"推奨", {}, u"recommended_weight", u"推奨",
     u"推奨する体重 (Winter et al.)"},
    {Figure::CockcroftGaultMlPerMin, oneDecimalPattern, u"CCr Cockcroft-Gault", u"mL/min",
     u"clcr_cg_ml_min", u"実体重", u"CCr Cockcroft-Gault"},
    {Figure::CockcroftGaultJaffeMlPerMin, oneDecimalPattern, u"CCr Cockcroft-Gault (Cr+0.2)",
     u"mL/min", u"clcr_cg_jaffe_ml_min", {}, u"CCr Cockcroft-Gault (Cr+0.2)"},
    {Figure::CockcroftGaultIdealMlPerMin, oneDecimalPattern, u"CCr 理想体重", u"mL/min",
     u"clcr_cg_ideal_ml_min", u"理想体重", u"CCr 理想体重"},
    {Figure::CockcroftGaultIdealJaffeMlPerMin, oneDecimalPattern, u"CCr 理想体重 (Cr+0.2)",
     u"mL/min", u"clcr_cg_ideal_jaffe_ml_min", {}, u"CCr 理想体重 (Cr+0.2)"},
    {Figure::CockcroftGaultAdjustedMlPerMin, oneDecimalPattern, u"CCr 補正体重", u"mL/min",
     u"clcr_cg_adjusted_ml_min", u"補正体重", u"CCr 補正体重"},
    {Figure::CockcroftGaultAdjustedJaffeMlPerMin, oneDecimalPattern, u"CCr 補正体重 (Cr+0.2)",
     u"mL/min", u"clcr_cg_adjusted_jaffe_ml_min", {}, u"CCr 補正体重 (Cr+0.2)"},
    // A reference from abroad, for comparison with foreign sources: neither a dose nor the
    // category is taken from it.
    {Figure::EgfrCkdEpi2021, oneDecimalPattern, u"CKD-EPI 2021（参考・海外の式）",
     u"mL/min/1.73 m²", u"egfr_ckdepi2021", u"CKD-EPI 2021（参考・海外の式）", u"CKD-EPI 2021"},
    {Figure::EgfrCkdEpi2021MlPerMin, oneDecimalPattern, u"CKD-EPI 2021（参考・海外の式、体表面積未補正）",
     u"mL/min", u"egfr_ckdepi2021_ml_min", {}, u"CKD-EPI 2021 (mL/min)"},
}};
// clang-format on

// The first check the entries fail, in their order, or nullopt.
std::optional<FormFailure<EgfrEntry>> checkEgfr(const EgfrEntries& entries);

// Whether the Cockcroft-Gault rows take lowestCountedCreatinine for the creatinine entered: the
// choice is on, and a creatinine below it is given. The entries must have passed their checks.
bool roundsUpCreatinine(const EgfrEntries& entries);

// Every result the entries allow, as numbers; the entries must have passed their checks.
EgfrResults egfrResults(const EgfrEntries& entries);

// How a Cockcroft-Gault row of the result was computed, as its record says it: by which weight,
// with which creatinine ("補正体重、Cr 0.6として計算"); empty for a figure that is no such row.
QString clearanceRowBasis(const EgfrEntries& entries, const FormResult& result, Figure figure);

// Checks the entries and, when they pass, gives every figure they allow.
FormOutcome<EgfrEntry> computeEgfr(const EgfrEntries& entries);
// The record says which eGFR the category was taken from, and which weight and creatinine each
// Cockcroft-Gault row was computed by.
Record egfrRecord(const EgfrEntries& entries, const FormResult& result);

inline constexpr Form<EgfrEntries> egfrForm{&computeEgfr, &egfrRecord, egfrFigures};
