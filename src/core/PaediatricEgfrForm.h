#pragma once

#include "core/Form.h"
#include "core/GfrFigures.h"
#include "core/PaediatricEgfr.h"
#include "core/ResultText.h"

#include <array>
#include <optional>

// The Japanese paediatric eGFR: the age in years and months, the sex, and any of enzymatic
// creatinine (with the height), cystatin C and β2-microglobulin; with the weight also the body
// surface area and each eGFR in mL/min.
enum class PaediatricEgfrEntry {
    Years,
    Months,
    Height,
    Creatinine,
    CystatinC,
    Beta2Microglobulin,
    Weight,
    // Chosen, not typed: after the entries that are texts.
    Sex,
};

struct PaediatricEgfrEntries : EntryTexts<PaediatricEgfrEntry, 7> {
    // None until one is chosen: the reference creatinine is the sex's own.
    std::optional<Sex> sex;
};

// The ages the equations were made for: from 1 month to the end of the 18th year.
inline constexpr double paediatricEgfrYoungestMonths = 1.0;
inline constexpr double paediatricEgfrFirstYearTooOld = 19.0;
inline constexpr double paediatricEgfrLastMonth = 11.0;

namespace paediatricEgfrMessage {
inline constexpr QStringView yearsEmpty = u"年齢を入力して下さい";
inline constexpr QStringView yearsInvalid = u"年齢を正しく入力して下さい";
inline constexpr QStringView monthsInvalid = u"月を正しく入力して下さい";
inline constexpr QStringView outOfAgeRange = u"1か月から18歳までの年齢を入力して下さい";
inline constexpr QStringView noMarker =
    u"血清Cr値、シスタチンC、β2ミクログロブリンのいずれかを入力して下さい";
inline constexpr QStringView cystatinC = u"シスタチンCを正しく入力して下さい";
inline constexpr QStringView beta2Microglobulin = u"β2ミクログロブリンを正しく入力して下さい";
} // namespace paediatricEgfrMessage

// The title of the calculation's record.
inline constexpr QStringView paediatricEgfrTitle = u"小児eGFR（日本人）";

// The sex as the window and the record name it.
inline constexpr QStringView boyText = u"男児";
inline constexpr QStringView girlText = u"女児";

// The figures, in the order of the record: the reference creatinine of the height, each eGFR per
// 1.73 m², the area, then each eGFR de-indexed.
// clang-format off
inline constexpr std::array<FigureRow, 8> paediatricEgfrFigures{{
    {Figure::ReferenceCreatinine, twoDecimalsPattern, u"基準Cr値", u"mg/dL",
     u"reference_creatinine", u"基準Cr値", u"基準Cr値"},
    gfrFigure::creatinine,
    gfrFigure::cystatinC,
    {Figure::EgfrBeta2Microglobulin, oneDecimalPattern, u"eGFRβ2MG", u"mL/min/1.73 m²",
     u"egfr_b2mg", u"eGFRβ2MG", u"eGFRβ2MG"},
    gfrFigure::bodySurfaceArea,
    gfrFigure::creatinineMlPerMin,
    gfrFigure::cystatinCMlPerMin,
    {Figure::EgfrBeta2MicroglobulinMlPerMin, oneDecimalPattern, u"eGFRβ2MG (体表面積未補正)",
     u"mL/min", u"egfr_b2mg_ml_min", {}, u"eGFRβ2MG (mL/min)"},
}};
// clang-format on

// The first check the entries fail, in their order, or nullopt.
std::optional<FormFailure<PaediatricEgfrEntry>>
checkPaediatricEgfr(const PaediatricEgfrEntries& entries);

// The age in whole months, 12 × years + months; the entries must have passed their checks.
double ageInMonths(const PaediatricEgfrEntries& entries);

// Every result the entries allow, as numbers; the entries must have passed their checks.
PaediatricEgfrResults paediatricEgfrResults(const PaediatricEgfrEntries& entries);

// Checks the entries and, when they pass, gives every figure they allow.
FormOutcome<PaediatricEgfrEntry> computePaediatricEgfr(const PaediatricEgfrEntries& entries);
Record paediatricEgfrRecord(const PaediatricEgfrEntries& entries, const FormResult& result);

inline constexpr Form<PaediatricEgfrEntries> paediatricEgfrForm{
    &computePaediatricEgfr, &paediatricEgfrRecord, paediatricEgfrFigures};
