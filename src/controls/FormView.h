#pragma once

// How a window shows a calculation's form: the field of each entry, the field of each figure,
// and the alert line; filled once when the window's controls are made. What a window shows
// always belongs to what its fields show: a failed check shows no results, and a change to an
// entry takes the results away until the next calculation.

#include "controls/Window.h"
#include "core/Figure.h"
#include "core/Form.h"
#include "core/Quantity.h"

#include <QDateTime>
#include <QLineEdit>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <variant>
#include <vector>

class QAbstractButton;
class StaticText;
struct ControlRow;

// The fields of a form's entries, one per value of its entry enumeration that is a text; an
// entry after those (the sex) is chosen with a control of its own.
template <class Entry, std::size_t Count> class EntryFields {
public:
    EntryFields() = default;
    explicit EntryFields(const std::array<QLineEdit*, Count>& fields, QWidget* choice = nullptr)
        : fields(fields)
        , choice(choice)
    {
    }

    QLineEdit* operator[](Entry entry) const { return fields[std::size_t(entry)]; }
    std::span<QLineEdit* const> all() const { return fields; }
    // Where the user is pointed at for the entry: its field, or the control it is chosen with.
    QWidget* control(Entry entry) const
    {
        return std::size_t(entry) < Count ? fields[std::size_t(entry)] : choice;
    }

    // The entries as the fields show them.
    template <class Entries> Entries texts() const
    {
        Entries entries;
        for (std::size_t i = 0; i < Count; ++i)
            entries[Entry(i)] = fields[i]->text();
        return entries;
    }

private:
    std::array<QLineEdit*, Count> fields{};
    QWidget* choice = nullptr;
};

// The window's fields of a form's entries, named in the order of the entries, and the control an
// entry after them is chosen with, where the form has one.
template <class Entry, std::size_t N>
EntryFields<Entry, N> findEntryFields(const Window& window, const std::array<QStringView, N>& names,
                                      QStringView choice = {})
{
    std::array<QLineEdit*, N> fields{};
    for (std::size_t i = 0; i < N; ++i)
        fields[i] = RuntimeControlReference<QLineEdit>(window, names[i]);
    return EntryFields<Entry, N>(
        fields, choice.isNull() ? nullptr : RuntimeControlReference<QWidget>(window, choice));
}

struct FigureField {
    Figure figure;
    QLineEdit* field;
};

// The fields of a form's figures among the window's rows: the edit fields that show a figure, in
// the order of the form's figures. A figure without a field, or a field of a figure the form does
// not give, raises NilObjectException.
std::vector<FigureField> figureFields(const Window& window, std::span<const ControlRow> rows,
                                      std::span<const FigureRow> figures);

// Shows each figure the result gives in its field, and its warnings in the alert line; a field
// whose figure it does not give is emptied.
void showResult(const FormResult& result, std::span<const FigureField> results, StaticText* alert);

// Points the user at the control a check failed at (the focus goes to it, a field with its text
// selected, so that the correction can be typed straight over it, and the system beeps), shows
// the message and empties the results.
void showFailure(QWidget* control, QStringView message, std::span<const FigureField> results,
                 StaticText* alert);

// Shows what the form came to; returns the result shown, nullptr after a failure.
template <class Entry, std::size_t N>
const FormResult* showOutcome(const FormOutcome<Entry>& outcome,
                              const EntryFields<Entry, N>& entries,
                              std::span<const FigureField> results, StaticText* alert)
{
    if (const auto* failure = std::get_if<FormFailure<Entry>>(&outcome)) {
        showFailure(entries.control(failure->entry), failure->message, results, alert);
        return nullptr;
    }
    const FormResult& result = std::get<FormResult>(outcome);
    showResult(result, results, alert);
    return &result;
}

// What a window keeps of the calculation it shows: its record, stamped now, for 結果をコピー, and
// the result; both empty where no result is shown.
struct ShownResult {
    QString record;
    std::optional<FormResult> result;
};

// Computes the form from the entries the fields show and shows what it comes to.
template <class Entries, std::size_t N>
ShownResult showForm(const Form<Entries>& form, const Entries& entries,
                     const EntryFields<typename Entries::Entry, N>& fields,
                     std::span<const FigureField> results, StaticText* alert)
{
    const FormOutcome<typename Entries::Entry> outcome = form.compute(entries);
    const FormResult* shown = showOutcome(outcome, fields, results, alert);
    if (!shown)
        return {};
    return {recordText(form.record(entries, *shown), QDateTime::currentDateTime()), *shown};
}

// The results no longer belong to what the fields show: they go, with their warnings. A failed
// check's message stays until the next calculation.
void clearResults(std::span<const FigureField> results, StaticText* alert);

// Empties the fields, in the order given.
void clearFields(std::span<QLineEdit* const> fields);

// No button of the group is selected, as before the user chose one.
void clearChoice(std::span<QAbstractButton* const> buttons);

// クリア: the entries, the results and the alert line emptied.
void clearForm(std::span<QLineEdit* const> entries, std::span<const FigureField> results,
               StaticText* alert);

// Calls changed() whenever one of the fields' texts changes, by any means.
void whenEdited(QObject* context, std::span<QLineEdit* const> fields,
                const std::function<void()>& changed);
