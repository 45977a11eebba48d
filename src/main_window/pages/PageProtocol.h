#pragma once

#include "controls/FormView.h"
#include "core/Form.h"

#include <QString>
#include <optional>
#include <span>
#include <variant>

class StaticText;

// Shows what a page's calculation came to. On success: the figures, an empty alert, and the
// record to keep. On a failed check: the message, the field pointed at, and the earlier results
// (and so their record) left beside it; when the entries gave no estimate that can be shown, the
// results are emptied and so is the record. Returns the record to keep, or nullopt when the
// earlier one stays.
std::optional<QString> showPageResults(const Calculated& calculated,
                                       std::span<const FigureField> results, StaticText* alert);
std::optional<QString> showPageFailure(QLineEdit* field, QStringView message,
                                       std::span<const FigureField> results, StaticText* alert);

template <class Entry, std::size_t N>
std::optional<QString> showPageOutcome(const FormOutcome<Entry>& outcome,
                                       const EntryFields<Entry, N>& entries,
                                       std::span<const FigureField> results, StaticText* alert)
{
    if (const auto* failure = std::get_if<FormFailure<Entry>>(&outcome))
        return showPageFailure(entries[failure->entry], failure->message, results, alert);
    return showPageResults(std::get<Calculated>(outcome), results, alert);
}
