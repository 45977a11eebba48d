#pragma once

#include "core/AdultClearance.h"

// Jelliffe: age, weight and serum creatinine, with the fixed factor for women; also the estimate
// for 70 kg. The figures as values, for the command line and the CSV batch; and as the page shows
// them.
ComputedOutcome<AdultEntry> computeJelliffe(const AdultEntries& entries);
FormOutcome<AdultEntry> evaluateJelliffe(const AdultEntries& entries);
