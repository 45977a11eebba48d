#pragma once

#include "core/Equations.h"
#include "core/Form.h"

// Sanaka: weight, plasma albumin and serum creatinine, by the equation of the sex chosen.
enum class SanakaEntry { Weight, Albumin, Creatinine };

struct SanakaEntries : EntryTexts<SanakaEntry, 3> {
    Sex sex = Sex::Male;
};

FormOutcome<SanakaEntry> evaluateSanaka(const SanakaEntries& entries);
