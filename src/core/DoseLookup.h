#pragma once

#include "core/DoseTable.h"
#include "core/RenalValues.h"
#include "core/ResultRecord.h"

#include <QString>
#include <optional>
#include <variant>

// A lookup in a dose table: a drug of the table and a patient's value in; out the band of the
// drug's doses that holds the value, with the record of the match, or why no band does. A value
// is matched only on bands of its own basis.

struct DoseMatch {
    const DoseDrug* drug = nullptr;
    const DoseBand* band = nullptr;
    RenalValue value;
};

struct DoseMismatch {
    enum class Reason {
        // The drug's bands are measured in another basis than the value's.
        OtherBasis,
        // No band of the value's basis holds it.
        OutsideBands,
    };
    Reason reason;
    QString message;
};

using DoseLookup = std::variant<DoseMismatch, DoseMatch>;

// The band of the drug in the value's basis with lower ≤ value < upper.
DoseLookup lookUpDose(const DoseDrug& drug, const RenalValue& value);

// For a value on the matched band's lower limit, which the band holds, the sentence that says so.
std::optional<QString> limitNote(const DoseMatch& match);

inline constexpr QStringView doseRecordTitle = u"腎機能別投与量";

// The record of a match for a chart or a query: the drug, the value with how it was computed and
// where (origin), the band, the dose, its source and revision, and the table with its revision.
Record doseRecord(const DoseTable& table, const DoseMatch& match, const QString& origin);
