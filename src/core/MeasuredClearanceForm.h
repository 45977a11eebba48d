#pragma once

#include "core/Form.h"
#include "core/GfrFigures.h"
#include "core/ResultText.h"

#include <array>
#include <optional>

// The creatinine clearance measured from a timed (24-hour) urine collection: the urine creatinine,
// the urine volume, the hours of the collection and the serum creatinine; with the height and the
// weight also per 1.73 m², with the weight the creatinine excreted per kg, the check of a complete
// collection.
enum class MeasuredClearanceEntry {
    UrineCreatinine,
    UrineVolume,
    CollectionHours,
    Creatinine,
    Height,
    Weight,
};

struct MeasuredClearanceEntries : EntryTexts<MeasuredClearanceEntry, 6> {};

// The hours of the usual collection: the window's field starts with them, and the command line
// takes them when none are given.
inline constexpr QStringView usualCollectionHours = u"24";

// The hours a collection can be counted over: shorter ones miss the day's rhythm, longer ones
// are two collections.
inline constexpr double shortestCollectionHours = 1.0;
inline constexpr double longestCollectionHours = 48.0;

namespace measuredClearanceMessage {
inline constexpr QStringView collectionHoursRange = u"1〜48時間の蓄尿時間を入力して下さい";
} // namespace measuredClearanceMessage

// The title of the calculation's record.
inline constexpr QStringView measuredClearanceTitle = u"実測CCr（蓄尿）";

// Where the factor from the clearance to the GFR comes from, as the window and the guide name it.
inline constexpr QStringView gfrFromClearanceSource =
    u"GFR推定値 = 0.715 × 実測CCr（日本腎臓学会 CKD診療ガイド2012）";

// The figures, in the order of the record: the clearance, the area and the clearance per 1.73 m²,
// the GFR from it, then the creatinine excreted a day and per kg.
// clang-format off
inline constexpr std::array<FigureRow, 6> measuredClearanceFigures{{
    {Figure::MeasuredClearanceMlPerMin, oneDecimalPattern, u"実測CCr", u"mL/min",
     u"clcr_measured_ml_min", u"実測CCr", u"実測CCr (mL/min)"},
    gfrFigure::bodySurfaceArea,
    {Figure::MeasuredClearancePerStandardBsa, oneDecimalPattern, u"実測CCr (体表面積補正)",
     u"mL/min/1.73 m²", u"clcr_measured_per_173", u"体表面積補正",
     u"実測CCr (mL/min/1.73 m²)"},
    {Figure::GfrFromMeasuredClearance, oneDecimalPattern,
     u"GFR推定値 (0.715 × 実測CCr、CKD診療ガイド2012)", u"mL/min", u"gfr_from_clcr",
     u"GFR推定値", u"GFR推定値 (0.715 × 実測CCr) (mL/min)"},
    {Figure::CreatinineExcretionPerDay, wholeNumberPattern, u"1日尿中Cr排泄量", u"mg/日",
     u"creatinine_excretion_mg_day", u"1日尿中Cr排泄量", u"1日尿中Cr排泄量 (mg/日)"},
    {Figure::CreatinineExcretionPerKgPerDay, oneDecimalPattern, u"1日尿中Cr排泄量 (体重あたり)",
     u"mg/kg/日", u"creatinine_excretion_mg_kg_day", u"体重あたり",
     u"1日尿中Cr排泄量 (mg/kg/日)"},
}};
// clang-format on

// The first check the entries fail, in their order, or nullopt.
std::optional<FormFailure<MeasuredClearanceEntry>>
checkMeasuredClearance(const MeasuredClearanceEntries& entries);

// Checks the entries and, when they pass, gives every figure they allow.
FormOutcome<MeasuredClearanceEntry>
computeMeasuredClearance(const MeasuredClearanceEntries& entries);
Record measuredClearanceRecord(const MeasuredClearanceEntries& entries, const FormResult& result);

inline constexpr Form<MeasuredClearanceEntries> measuredClearanceForm{
    &computeMeasuredClearance, &measuredClearanceRecord, measuredClearanceFigures};
