#pragma once

// The shape every calculation has: its entries as texts in; either the first check they fail
// (the entry to look at and what to tell the user) or what they give out: each figure as a value
// of its row in the form's figure table, and the warnings. The record of a calculation is made
// from its entries and that result.

#include "core/EntryValue.h"
#include "core/FigureRow.h"
#include "core/Quantity.h"
#include "core/ResultRecord.h"

#include <QList>
#include <QString>
#include <QStringList>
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
template <class EntryEnumeration, std::size_t Count> class EntryTexts {
public:
    using Entry = EntryEnumeration;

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

// What a calculation gives: the figures its entries allow, in the order of the form's figure
// table, and what it suspects of the values it was given, each a sentence of its own that starts
// "注意：". Held without a list on the heap, so that a batch of rows computes without allocating.
struct FormResult {
    // Made where a form returns it (in its outcome), and not zeroed first, as a value-initialised
    // aggregate would be: the figures' room is only written as they are added.
    FormResult() {}

    QVarLengthArray<FigureValue, 16> figures;
    QStringList warnings;
    // Figures the entries call for that have no possible value while others beside them have (an
    // end-stage patient's eGFRcys below 0 beside a possible eGFRcreat): a window shows
    // incalculableText in their fields and the record says so; the command line and the CSV
    // batch leave them out.
    QVarLengthArray<Figure, 4> incalculable;

    // The figure's value; nullptr when the entries do not give it.
    const FigureValue* value(Figure figure) const;
    bool isIncalculable(Figure figure) const;
    // The figure's text, as its field shows it; empty when the entries do not give it.
    QString text(Figure figure) const;
};

template <class Entry> using FormOutcome = std::variant<FormFailure<Entry>, FormResult>;

// What a window and the record say of a figure that has no possible value beside others.
inline constexpr QStringView incalculableText = u"算出不能";

// Whether a number is a possible value of anything the program computes: finite and above 0.
bool isPossibleValue(double number);

// Why a figure cannot be shown.
enum class ValueProblem { None, NotPositive, NotFinite, TooLong };

// The longest text of a figure that the narrowest result field of a window holds at the smallest
// size a result is drawn in ("12345.7"): one longer comes of entries beyond any patient's (a
// weight of 1e38), and is refused alike by the windows, the command line and the CSV batch.
inline constexpr int longestShownFigure = 7;

// The one rule of what a form shows: a figure is a finite number above 0, whose text can be read.
// A value of 0 or below (an age past the equation's end, minus infinity among them), one its
// digits show as 0 (urine and serum creatinine swapped give 0.0 mL/min), or one that is not finite
// (infinity or no number: a divisor close to 0) is no possible value of anything the program
// computes; one whose text is longer than longestShownFigure cannot be read in a window.
ValueProblem problemOf(const FigureValue& value);

// The entry whose text is the longest: the likeliest cause of a figure too long to be read.
template <class Entry, std::size_t Count>
Entry longestEntry(const EntryTexts<Entry, Count>& entries)
{
    std::size_t longest = 0;
    for (std::size_t i = 1; i < Count; ++i) {
        // Measured on views, which copy no text: the forms ask for it on every calculation.
        if (QStringView(entries[Entry(i)]).trimmed().size() >
            QStringView(entries[Entry(longest)]).trimmed().size())
            longest = i;
    }
    return Entry(longest);
}

// The entry a figure that cannot be shown points the user at: the one whose value takes it to 0
// or below, and the one whose value takes it past every number; often one and the same.
template <class Entry> struct ImpossibleAt {
    constexpr ImpossibleAt(Entry drivenBy)
        : ImpossibleAt(drivenBy, drivenBy)
    {
    }
    constexpr ImpossibleAt(Entry whenNotPositive, Entry whenNotFinite)
        : notPositive(whenNotPositive)
        , notFinite(whenNotFinite)
    {
    }
    Entry notPositive;
    Entry notFinite;
};

// Adds a form's figures to its outcome, each by its row of the form's figure table, in the order
// they are added: the first that cannot be shown (problemOf) makes the outcome the failure at the
// entry it points at, after which nothing more is added. Written into the outcome where the form
// returns it, so that the figures are not copied on their way.
template <class Entry> class FigureAdder {
public:
    // A figure too long to be read points the user at the entry given, the longest.
    FigureAdder(FormOutcome<Entry>& into, std::span<const FigureRow> figureRows, Entry longest)
        : outcome(into)
        , rows(figureRows)
        , longestEntry(longest)
    {
        outcome.template emplace<FormResult>();
    }

    void add(Figure figure, double number, ImpossibleAt<Entry> at)
    {
        if (failed())
            return;
        const FigureValue value{rowIn(figure), number, {}};
        switch (problemOf(value)) {
        case ValueProblem::NotPositive:
            outcome = FormFailure<Entry>{at.notPositive, noEstimateMessage};
            break;
        case ValueProblem::NotFinite:
            outcome = FormFailure<Entry>{at.notFinite, noEstimateMessage};
            break;
        case ValueProblem::TooLong:
            outcome = FormFailure<Entry>{longestEntry, noEstimateMessage};
            break;
        case ValueProblem::None:
            result().figures.append(value);
            break;
        }
    }
    // A figure the entries may not give: nothing when they do not.
    void add(Figure figure, const std::optional<double>& number, ImpossibleAt<Entry> at)
    {
        if (number)
            add(figure, *number, at);
    }
    // A figure the entries call for that has no possible value, beside others that have.
    void addIncalculable(Figure figure)
    {
        if (!failed())
            result().incalculable.append(rowIn(figure)->figure);
    }
    // A figure that is a word, and the word the command line writes for it where that differs.
    void addWord(Figure figure, QStringView word, QStringView writtenWord = {})
    {
        if (!failed())
            result().figures.append({rowIn(figure), 0.0, word, writtenWord});
    }

    bool failed() const { return std::holds_alternative<FormFailure<Entry>>(outcome); }
    // What is added so far; only while nothing failed.
    FormResult& result() { return std::get<FormResult>(outcome); }

private:
    const FigureRow* rowIn(Figure figure) const
    {
        const FigureRow* row = rowOf(rows, figure);
        Q_ASSERT(row);
        return row;
    }

    FormOutcome<Entry>& outcome;
    std::span<const FigureRow> rows;
    Entry longestEntry;
};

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

// A figure of the result as the record lists it: its row's label, its text and its row's unit.
RecordValue recordedFigure(const FigureValue& value);

// A figure without a possible value as the record lists it: its row's label, incalculableText.
RecordValue recordedIncalculable(const FigureRow& row);

// The figures given, and those incalculable, as the record lists them: in the order of the rows.
QList<RecordValue> recordedResults(std::span<const FigureRow> rows, const FormResult& result);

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

// A calculation as the windows, the command line and the CSV batch take it: what it computes from
// its entries, the record of what it computed, and the figures it can give, in the order of its
// record.
template <class EntriesType> struct Form {
    using Entries = EntriesType;
    using Entry = typename Entries::Entry;

    FormOutcome<Entry> (*compute)(const Entries& entries);
    Record (*record)(const Entries& entries, const FormResult& result);
    std::span<const FigureRow> figures;
};
