#pragma once

#include "core/Form.h"

// Traub & Johnson, scaled by the Du Bois body surface area: height, weight and serum creatinine.
enum class PaediatricEntry { Height, Weight, Creatinine };

struct PaediatricEntries : EntryTexts<PaediatricEntry, 3> {};

FormOutcome<PaediatricEntry> evaluatePaediatric(const PaediatricEntries& entries);
