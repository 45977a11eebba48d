#pragma once

#include "core/AdultClearance.h"

// Cockcroft & Gault: age, weight and serum creatinine, with the factor for women the user chose.
struct CockcroftGaultEntries : AdultEntries {
    // The factor for women as its list shows it; read as the list's item is read, only for a
    // woman.
    QString femaleFactor = literalText(cockcroftGaultFemaleFactors.front());
};

// The figures as values, for the command line and the CSV batch; and as the page shows them.
ComputedOutcome<AdultEntry> computeCockcroftGault(const CockcroftGaultEntries& entries);
FormOutcome<AdultEntry> evaluateCockcroftGault(const CockcroftGaultEntries& entries);
