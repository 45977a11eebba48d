#pragma once

#include "core/Equations.h"
#include "core/Form.h"

#include <QString>
#include <optional>
#include <utility>
#include <variant>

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
    // The figures and the warnings, when it computed.
    FormResult result;
    // The sex it computed with, for an equation that uses one.
    std::optional<Sex> sex;
    // The record of what it computed, where it was asked for.
    std::optional<Record> record;

    static Outcome failed(Failure failure, const QString& message)
    {
        Outcome outcome;
        outcome.failure = failure;
        outcome.message = message;
        return outcome;
    }
};

// How much of an outcome a caller reads: the figures (a CSV batch), or the record too (a single
// calculation, whose text output is the record).
enum class Detail { Figures, Record };

// The form computed on the entries: the failure's message, or the result with the sex the entries
// give (for a form that takes one) and, where asked for, the record.
template <class Entries>
Outcome formOutcome(const Form<Entries>& form, const Entries& entries, Detail detail)
{
    using Entry = typename Entries::Entry;
    // One outcome, made where it is returned, so that the figures are not copied on their way.
    Outcome outcome;
    FormOutcome<Entry> computed = form.compute(entries);
    if (const auto* failure = std::get_if<FormFailure<Entry>>(&computed)) {
        outcome.failure = Outcome::Failure::Check;
        outcome.message = failure->message.toString();
        return outcome;
    }
    outcome.result = std::move(std::get<FormResult>(computed));
    if constexpr (requires { entries.sex; })
        outcome.sex = entries.sex;
    if (detail == Detail::Record)
        outcome.record = form.record(entries, outcome.result);
    return outcome;
}
