#pragma once

#include "core/Equations.h"
#include "core/Form.h"

// Cockcroft & Gault: age, weight and serum creatinine, with the factor for women the user chose.
enum class CockcroftGaultEntry { Age, Weight, Creatinine };

struct CockcroftGaultEntries : EntryTexts<CockcroftGaultEntry, 3> {
    Sex sex = Sex::Male;
    // The factor for women as its list shows it; read as the list's item is read, only for a
    // woman.
    QString femaleFactor = literalText(cockcroftGaultFemaleFactors.front());
};

// The figures as values, for the command line and the CSV batch; and as the page shows them.
ComputedOutcome<CockcroftGaultEntry> computeCockcroftGault(const CockcroftGaultEntries& entries);
FormOutcome<CockcroftGaultEntry> evaluateCockcroftGault(const CockcroftGaultEntries& entries);
