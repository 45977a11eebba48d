#pragma once

#include "core/AdultClearance.h"

// Cockcroft & Gault: age, weight and serum creatinine, with the factor for women the user chose.
struct CockcroftGaultEntries : AdultEntries {
    // The factor for women as its list shows it; read as the list's item is read, only for a
    // woman.
    QString femaleFactor = literalText(cockcroftGaultFemaleFactors.front());
};

FormOutcome<AdultEntry> computeCockcroftGault(const CockcroftGaultEntries& entries);
Record cockcroftGaultRecord(const CockcroftGaultEntries& entries, const FormResult& result);

inline constexpr Form<CockcroftGaultEntries> cockcroftGaultForm{
    &computeCockcroftGault, &cockcroftGaultRecord, clearanceEstimateFigures};
