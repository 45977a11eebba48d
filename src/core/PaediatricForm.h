#pragma once

#include "core/Form.h"

// Traub & Johnson, scaled by the Du Bois body surface area: height, weight and serum creatinine.
enum class PaediatricEntry { Height, Weight, Creatinine };

struct PaediatricEntries : EntryTexts<PaediatricEntry, 3> {};

// The figures as values, for the command line and the CSV batch; and as the page shows them.
ComputedOutcome<PaediatricEntry> computePaediatric(const PaediatricEntries& entries);
FormOutcome<PaediatricEntry> evaluatePaediatric(const PaediatricEntries& entries);
