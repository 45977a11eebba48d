#pragma once

#include "core/Egfr.h"
#include "core/Form.h"

#include <optional>

// The Japanese eGFR: age and sex, the enzymatic creatinine and/or cystatin C, and optionally
// height and weight for the body surface area, the mL/min values, the body measures and
// Cockcroft-Gault.
enum class EgfrEntry { Age, Creatinine, CystatinC, Height, Weight };

struct EgfrEntries : EntryTexts<EgfrEntry, 5> {
    Sex sex = Sex::Male;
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
inline constexpr QStringView cystatinC = u"シスタチンC値を正しく入力して下さい";
inline constexpr QStringView heightAndWeight = u"身長と体重を両方入力して下さい";
} // namespace egfrMessage

// The title of the calculation's record.
inline constexpr QStringView egfrTitle = u"推算GFR（日本人）";

// The first check the entries fail, in their order, or nullopt.
std::optional<FormFailure<EgfrEntry>> checkEgfr(const EgfrEntries& entries);

// Whether the Cockcroft-Gault rows take lowestCountedCreatinine for the creatinine entered: the
// choice is on, and a creatinine below it is given. The entries must have passed their checks.
bool roundsUpCreatinine(const EgfrEntries& entries);

// Every result the entries allow, as numbers; the entries must have passed their checks.
EgfrResults egfrResults(const EgfrEntries& entries);

// How a Cockcroft-Gault row of the results was computed, as its record says it: by which weight,
// with which creatinine ("補正体重、Cr 0.6として計算"); empty for a figure that is no such row.
QString clearanceRowBasis(const EgfrEntries& entries, const EgfrResults& r, Figure figure);

// Checks the entries and, when they pass, gives every figure they allow: as values, for the
// command line and the CSV batch; and as the window shows them.
ComputedOutcome<EgfrEntry> computeEgfr(const EgfrEntries& entries);
FormOutcome<EgfrEntry> evaluateEgfr(const EgfrEntries& entries);
