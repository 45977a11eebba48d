#pragma once

#include "core/AdultClearance.h"

// Jelliffe: age, weight and serum creatinine, with the fixed factor for women; also the estimate
// for 70 kg.
FormOutcome<AdultEntry> computeJelliffe(const AdultEntries& entries);
Record jelliffeRecord(const AdultEntries& entries, const FormResult& result);

inline constexpr Form<AdultEntries> jelliffeForm{&computeJelliffe, &jelliffeRecord,
                                                 clearanceFigures};
