#pragma once

#include "commands/BatchLayout.h"
#include "commands/Inputs.h"
#include "commands/Outcome.h"

#include <QByteArrayView>
#include <QString>
#include <array>
#include <span>
#include <string>
#include <vector>

// One row's cells as text: each cell in UTF-8, and which of them are ASCII, as the file's reader
// finds them (or a table's columns give them).
struct RowCells {
    std::span<const QByteArrayView> utf8;
    // Every cell is ASCII; otherwise asciiCells says which are.
    bool ascii = false;
    std::span<const bool> asciiCells;

    bool isAscii(std::size_t cell) const { return ascii || asciiCells[cell]; }
};

// The rows of one batch, computed one at a time by the equations' own commands, as the CSV batch
// and the bindings compute them: the equation a row names, and the inputs its command takes from
// their columns into the command's own patient, which keeps its texts' room from row to row.
class BatchRow {
public:
    explicit BatchRow(const BatchLayout& layout);

    // What the row comes to: its results, or the message of a row that is not computed; nothing
    // for a row of empty cells, as spreadsheets save below the data. The row has the layout's
    // width.
    Outcome calculate(const RowCells& cells);

private:
    // The cell's text into the command's patient.
    void give(std::size_t command, Input input, QByteArrayView utf8, bool ascii);

    const BatchLayout& layout;
    QString equationText;
    std::vector<Patient> patients;
    // For each patient's input, the bytes its text was last decoded from, when not ASCII.
    std::vector<std::array<std::string, inputNames.size()>> decodedFrom;
};

// The texts a batch writes into a row's own columns, before any encoding (a figure's is its
// writtenText, in the column its layout gives it): the message with its control characters
// escaped, and the warnings, joined in one cell.
QString messageText(const Outcome& outcome);
QString warningsText(const Outcome& outcome);
