#pragma once

#include "core/ClearanceForm.h"
#include "core/Form.h"

// Traub & Johnson, scaled by the Du Bois body surface area: height, weight and serum creatinine.
enum class PaediatricEntry { Height, Weight, Creatinine };

struct PaediatricEntries : EntryTexts<PaediatricEntry, 3> {};

FormOutcome<PaediatricEntry> computePaediatric(const PaediatricEntries& entries);
Record paediatricRecord(const PaediatricEntries& entries, const FormResult& result);

inline constexpr Form<PaediatricEntries> paediatricForm{&computePaediatric, &paediatricRecord,
                                                        clearanceEstimateFigures};
