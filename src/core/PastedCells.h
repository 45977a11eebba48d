#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <variant>

// A block of rows pasted from a spreadsheet or a laboratory report, for entry columns that take
// text, numbers or dates.
//
// One row per line (LF, CRLF or CR), its cells split at tabs where the line has one, else at
// commas, else at runs of blanks (any Unicode blank: the ideographic space U+3000 and the no-break
// space as well as ASCII's); each cell trimmed, and a cell in double quotes taken out of them. A
// line of blanks is passed over, and so is a first line without a digit in it: the headings of
// the columns. A cell that holds a unit word or a laboratory's flag alone, after a cell holding a
// number, belongs to that number ("0.85", "mg/dL", "H" are one value), as a numeric field takes a
// paste (pastedNumber), so that a report's units and flags do not fill the next column.
//
// A number column takes the pasted number (pastedNumber: "1.02 mg/dL" gives 1.02). Where the line
// has tabs or commas, they say which column each cell is in: a cell that does not read stays as
// it is, in its column, for the entries' checks to name. Where only blanks separate the cells,
// the columns are read out of the line: a date column takes the fewest of its blank-separated
// words that make a date (calendarDate: "令和 6年 4月 1日"), a number column one number; a line
// that does not read so, or that has more than the columns take, is refused.
enum class PastedColumn { Text, Number, Date };

// A pasted line refused.
struct UnreadablePaste {
    // Its line in the pasted text, from 1, headings and blank lines counted.
    int line;
    // What did not read, or the first of what the columns had no room for.
    QString text;
    // The column it was read for, among those given; -1 where none was left.
    int column;
};

// The rows, each with a cell for the given columns at most, or the first line refused.
using PastedTable = std::variant<QList<QStringList>, UnreadablePaste>;

// The paste's rows for its columns, the first of them the column the paste starts at.
PastedTable pastedTable(QStringView text, const QList<PastedColumn>& columns);
