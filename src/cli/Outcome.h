#pragma once

#include "core/Equations.h"
#include "core/Figure.h"
#include "core/Form.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>
#include <span>
#include <variant>

// One figure an equation gives, as the command line and the CSV file name it: the key that the
// JSON object and the CSV file use, and the label and unit of its line on the command line.
struct ResultColumn {
    Figure figure;
    QStringView key;
    QStringView label;
    QStringView unit;
};

struct ResultValue {
    const ResultColumn* column;
    FigureValue value;
};

// What one calculation came to: its figures in the window's digits, or why there are none.
struct Outcome {
    enum class Failure {
        None,
        // A value failed the calculation's check; the message is the window's own.
        Check,
        // The request itself is wrong: a sex or factor the window does not offer.
        Request,
    };
    Failure failure = Failure::None;
    QString message;
    // Held without a list on the heap, as the form's figures are.
    QVarLengthArray<ResultValue, 16> results;
    // What the calculation suspects of the values, each a sentence starting "注意：".
    QStringList warnings;
    // The sex it computed with, for an equation that uses one.
    std::optional<Sex> sex;

    static Outcome failed(Failure failure, const QString& message)
    {
        return {failure, message, {}, {}, std::nullopt};
    }
};

// The outcome, saying which sex it computed with when it computed.
inline Outcome withSex(Outcome outcome, Sex sex)
{
    if (outcome.failure == Outcome::Failure::None)
        outcome.sex = sex;
    return outcome;
}

// A form's outcome in the command's columns: the failure's message, or each figure the entries
// gave, in the columns' order.
template <class Entry>
Outcome outcomeOf(const ComputedOutcome<Entry>& outcome,
                  std::span<const ResultColumn* const> columns)
{
    // One outcome, made where it is returned, so that the figures are not copied on their way.
    Outcome result;
    if (const auto* failure = std::get_if<FormFailure<Entry>>(&outcome)) {
        result = Outcome::failed(Outcome::Failure::Check, failure->message.toString());
        return result;
    }
    const Computed& computed = std::get<Computed>(outcome);
    result.warnings = computed.warnings;
    for (const ResultColumn* column : columns) {
        // A figure the entries do not allow is absent, as its field stays empty.
        const auto given =
            std::ranges::find(computed.figures, column->figure, &FigureValue::figure);
        if (given != computed.figures.end())
            result.results.append({column, *given});
    }
    return result;
}
