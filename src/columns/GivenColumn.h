#pragma once

#include "commands/Inputs.h"

#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

// A column of texts as its distinct cells and, for each row, the code of its cell (-1: none), as
// an analysis language's categories or factors hold them.
struct CodedCells {
    std::vector<QString> cells;
    std::vector<std::int64_t> codes;
};

// A column as an analysis language hands it over: numbers (NaN where a value is missing), coded
// texts, or one value for every row. Each row's value is written as the text a CSV cell of it
// would hold, and read from there, so that a number given here is checked and computed exactly as
// that cell.
using ColumnValues = std::variant<std::span<const double>, CodedCells, double, QString>;

// One input of a calculation over many patients.
struct GivenColumn {
    Input input;
    ColumnValues values;
};

// Whether the values are one for every row.
bool isSingle(const ColumnValues& values);

// The number of rows the values are given for; one for every row counts as 1.
qsizetype rowsOf(const ColumnValues& values);

// The number of rows the columns give together, or -1 when two columns of values row by row
// differ in length; columns of one value for every row fit any.
qsizetype commonRows(std::span<const ColumnValues* const> columns);

// The row's value as its cell's text, written over text.
void writeCell(const ColumnValues& values, qsizetype row, QString& text);

// A number as the text of its fewest decimals that reads back as the same double ("74.25"), or,
// where that takes more than a measurement has or an exponent, the shortest text that does
// ("1e-30"); NaN as an empty cell.
void writeNumber(double value, QString& text);

// The same in ASCII into digits, which has room for any double; returns the text's length.
qsizetype writeNumber(double value, char (&digits)[32]);
