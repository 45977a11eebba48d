#pragma once

// How a window shows a calculation's form: the field of each entry, the field of each figure,
// and the alert line; filled once when the window's controls are made.

#include "core/Figure.h"
#include "core/Form.h"

#include <QLineEdit>
#include <QStringView>
#include <array>
#include <cstddef>
#include <span>

class StaticText;

// The fields of a form's entries, one per value of its entry enumeration.
template <class Entry, std::size_t Count> class EntryFields {
public:
    EntryFields() = default;
    explicit EntryFields(const std::array<QLineEdit*, Count>& fields)
        : fields(fields)
    {
    }

    QLineEdit* operator[](Entry entry) const { return fields[std::size_t(entry)]; }
    std::span<QLineEdit* const> all() const { return fields; }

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
};

struct FigureField {
    Figure figure;
    QLineEdit* field;
};

// Shows each figure the calculation gives in its field; a field whose figure it does not give is
// emptied.
void showFigures(std::span<const FigureField> fields, const Calculated& calculated);

void clearFigures(std::span<const FigureField> fields);

// Points the user at the field a check failed at: the focus goes to it with its text selected,
// so that the correction can be typed straight over it, and the system beeps.
void showFailedField(QLineEdit* field);

// Empties the fields, in the order given.
void clearFields(std::span<QLineEdit* const> fields);
