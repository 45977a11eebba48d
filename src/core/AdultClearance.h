#pragma once

// What the two adult clearance equations that take an age, a weight and a serum creatinine
// (Cockcroft & Gault, Jelliffe) share: their entries, their checks, how their record lists the
// inputs and which values they warn of.

#include "core/ClearanceForm.h"
#include "core/Equations.h"
#include "core/Form.h"

#include <QStringList>
#include <optional>

enum class AdultEntry { Age, Weight, Creatinine };

struct AdultEntries : EntryTexts<AdultEntry, 3> {
    Sex sex = Sex::Male;
};

// Age, weight and creatinine for emptiness, then the same for their values.
std::optional<FormFailure<AdultEntry>> checkAdultEntries(const AdultEntries& entries);

// The record's inputs: the three values, then the sex as the text given.
QList<RecordValue> recordedAdultInputs(const AdultEntries& entries, const QString& sex);

QStringList adultWarnings(const AdultEntries& entries);

// An estimate of 0 or below comes of an age past the equation's end; one that is not finite, of
// a creatinine close to 0.
inline constexpr ImpossibleAt<AdultEntry> adultImpossibleEstimateAt{AdultEntry::Age,
                                                                    AdultEntry::Creatinine};
