#pragma once

// The shape every calculation has: its entries as texts in; either the first check they fail
// (the entry to look at and what to tell the user) or what they give out: the figures as they are
// shown, and the record of the calculation. Below that, what the command line and the CSV batch
// take: the same figures as values, each with the way it is shown, and no record.

#include "core/EntryValue.h"
#include "core/Figure.h"
#include "core/ResultRecord.h"
#include "core/StringFormat.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <variant>

// A QString of a text that lives as long as the program (a literal), sharing its characters
// instead of copying them.
inline QString literalText(QStringView literal)
{
    return QString::fromRawData(literal.data(), literal.size());
}

// The texts of a form's entries, one per value of its entry enumeration. Each is read as a number
// once, however often the checks and the computation ask for its value.
template <class Entry, std::size_t Count> class EntryTexts {
public:
    // A text is set through here, which forgets how the one before read.
    QString& operator[](Entry entry)
    {
        readings[std::size_t(entry)] = {};
        return texts[std::size_t(entry)];
    }
    const QString& operator[](Entry entry) const { return texts[std::size_t(entry)]; }

    // The entry's positiveEntry.
    std::optional<double> positiveValue(Entry entry) const
    {
        Reading& reading = readings[std::size_t(entry)];
        if (!reading.read) {
            const std::optional<double> value = positiveEntry(texts[std::size_t(entry)]);
            reading = {true, value.has_value(), value.value_or(0.0)};
        }
        if (!reading.positive)
            return std::nullopt;
        return reading.value;
    }

private:
    struct Reading {
        bool read = false;
        bool positive = false;
        double value = 0.0;
    };
    std::array<QString, Count> texts;
    mutable std::array<Reading, Count> readings;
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

// A figure as computed: its number and the StringFormat pattern it is shown by, or, for a figure
// that is a word (a GFR category), that word.
struct FigureValue {
    Figure figure;
    double number = 0.0;
    NumberPattern pattern;
    QStringView word;
};

// The figure's text, as its field shows it.
QString figureText(const FigureValue& value);

// What a calculation gives before its figures are put into words: each figure the entries allow,
// in the order they are shown, and the warnings. Held without a list on the heap, so that a batch
// of rows computes without allocating.
struct Computed {
    // Made where a form returns it (in its outcome), and not zeroed first, as a value-initialised
    // aggregate would be: the figures' room is only written as they are added.
    Computed() {}

    QVarLengthArray<FigureValue, 16> figures;
    QStringList warnings;
};

template <class Entry> using ComputedOutcome = std::variant<FormFailure<Entry>, Computed>;

// The outcome as a window shows it: the failure as it is, or each figure in words with the record
// that recordOf(const Calculated&) makes of them.
template <class Entry, class RecordOf>
FormOutcome<Entry> calculatedOf(const ComputedOutcome<Entry>& outcome, RecordOf recordOf)
{
    if (const auto* failure = std::get_if<FormFailure<Entry>>(&outcome))
        return *failure;
    const Computed& computed = std::get<Computed>(outcome);
    Calculated calculated;
    for (const FigureValue& figure : computed.figures)
        calculated.figures.append({figure.figure, figureText(figure)});
    calculated.warnings = computed.warnings;
    calculated.record = recordOf(calculated);
    return calculated;
}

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
