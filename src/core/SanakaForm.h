#pragma once

#include "core/Equations.h"
#include "core/Form.h"

// Sanaka: weight, plasma albumin and serum creatinine, by the equation of the sex chosen.
enum class SanakaEntry { Weight, Albumin, Creatinine };

struct SanakaEntries : EntryTexts<SanakaEntry, 3> {
    Sex sex = Sex::Male;
};

// The figures as values, for the command line and the CSV batch; and as the page shows them.
ComputedOutcome<SanakaEntry> computeSanaka(const SanakaEntries& entries);
FormOutcome<SanakaEntry> evaluateSanaka(const SanakaEntries& entries);
