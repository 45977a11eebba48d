#pragma once

#include "core/Equations.h"
#include "core/Form.h"

// Cockcroft & Gault: age, weight and serum creatinine, with the factor for women the user chose.
enum class CockcroftGaultEntry { Age, Weight, Creatinine };

struct CockcroftGaultEntries : EntryTexts<CockcroftGaultEntry, 3> {
    Sex sex = Sex::Male;
    // The factor for women as its list shows it; read as the list's item is read, only for a
    // woman.
    QString femaleFactor = cockcroftGaultFemaleFactors.front().toString();
};

FormOutcome<CockcroftGaultEntry> evaluateCockcroftGault(const CockcroftGaultEntries& entries);
