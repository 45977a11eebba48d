#pragma once

#include "core/Equations.h"
#include "core/Form.h"

// Jelliffe: age, weight and serum creatinine, with the fixed factor for women; also the estimate
// for 70 kg.
enum class JelliffeEntry { Age, Weight, Creatinine };

struct JelliffeEntries : EntryTexts<JelliffeEntry, 3> {
    Sex sex = Sex::Male;
};

// The figures as values, for the command line and the CSV batch; and as the page shows them.
ComputedOutcome<JelliffeEntry> computeJelliffe(const JelliffeEntries& entries);
FormOutcome<JelliffeEntry> evaluateJelliffe(const JelliffeEntries& entries);
