#pragma once

#include "core/AdultClearance.h"

// Jelliffe: age, weight and serum creatinine, with the fixed factor for women; also the estimate
// for 70 kg.
FormOutcome<AdultEntry> evaluateJelliffe(const AdultEntries& entries);
