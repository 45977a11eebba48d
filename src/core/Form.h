#pragma once

// The shape every calculation has: its entries as texts in; either the first check they fail
// (the entry to look at and what to tell the user) or what they give out: the figures as they are
// shown, and the record of the calculation.

#include "core/Figure.h"
#include "core/ResultRecord.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <variant>

// The texts of a form's entries, one per value of its entry enumeration.
template <class Entry, std::size_t Count> class EntryTexts {
public:
    QString& operator[](Entry entry) { return texts[std::size_t(entry)]; }
    const QString& operator[](Entry entry) const { return texts[std::size_t(entry)]; }

private:
    std::array<QString, Count> texts;
};

// Where a calculation stopped: the entry the user is to look at, and what to tell them.
template <class Entry> struct FormFailure {
    Entry entry;
    QStringView message;
};

struct FigureText {
    Figure figure;
    QString text;
};

// What a calculation gives: the figures its entries allow, each as it is shown, in the order
// they are shown; what it suspects of the values it was given, each a sentence of its own that
// starts "注意："; and the record that says what they were computed from.
struct Calculated {
    QList<FigureText> figures;
    QStringList warnings;
    Record record;

    // The figure's text; empty when the entries do not give it.
    QString text(Figure figure) const;
};

template <class Entry> using FormOutcome = std::variant<FormFailure<Entry>, Calculated>;

// One check of a form, in the form's order: it fails when fails() holds for the entries, at the
// entry it names.
template <class Entries, class Entry> struct EntryCheck {
    Entry entry;
    QStringView message;
    bool (*fails)(const Entries& entries, Entry entry);
};

// The first of the checks that fails, in their order; nullopt when none does.
template <class Entries, class Entry, std::size_t N>
std::optional<FormFailure<Entry>>
firstFailure(const std::array<EntryCheck<Entries, Entry>, N>& checks, const Entries& entries)
{
    for (const EntryCheck<Entries, Entry>& check : checks) {
        if (check.fails(entries, check.entry))
            return FormFailure<Entry>{check.entry, check.message};
    }
    return std::nullopt;
}

// A figure as a record names it.
struct RecordedFigure {
    Figure figure;
    QStringView label;
    QStringView unit;
};

// The figures given, as the record lists them: in the record's order, each with its label.
QList<RecordValue> recordedResults(std::span<const RecordedFigure> recorded,
                                   const QList<FigureText>& figures);

// An entry as a record names it.
template <class Entry> struct RecordedEntry {
    Entry entry;
    QStringView label;
    QStringView unit;
};

// The entries' trimmed texts as the record lists them; an empty entry is left out.
template <class Entries, class Entry, std::size_t N>
QList<RecordValue> recordedInputs(const std::array<RecordedEntry<Entry>, N>& recorded,
                                  const Entries& entries)
{
    QList<RecordValue> values;
    for (const RecordedEntry<Entry>& input : recorded) {
        const QString text = entries[input.entry].trimmed();
        if (!text.isEmpty())
            values << RecordValue{input.label.toString(), text, input.unit.toString()};
    }
    return values;
}

// The line of the record that says which sex was computed; its text as given.
RecordValue recordedSex(const QString& text);
