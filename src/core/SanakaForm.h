#pragma once

#include "core/ClearanceForm.h"
#include "core/Equations.h"
#include "core/Form.h"

// Sanaka: weight, plasma albumin and serum creatinine, by the equation of the sex chosen.
enum class SanakaEntry { Weight, Albumin, Creatinine };

struct SanakaEntries : EntryTexts<SanakaEntry, 3> {
    Sex sex = Sex::Male;
};

FormOutcome<SanakaEntry> computeSanaka(const SanakaEntries& entries);
Record sanakaRecord(const SanakaEntries& entries, const FormResult& result);

inline constexpr Form<SanakaEntries> sanakaForm{&computeSanaka, &sanakaRecord,
                                                clearanceEstimateFigures};
