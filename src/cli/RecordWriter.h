#pragma once

#include "commands/BatchRow.h"
#include "core/CsvReader.h"
#include "core/TextCodec.h"

#include <memory>

class CsvWriter;
class OutputCells;

// How many rows a batch wrote, and how many of them have a message or a warning.
struct RowCounts {
    qint64 rows = 0;
    qint64 withMessage = 0;
    qint64 withWarnings = 0;

    RowCounts& operator+=(const RowCounts& other)
    {
        rows += other.rows;
        withMessage += other.withMessage;
        withWarnings += other.withWarnings;
        return *this;
    }
};

// Writes a batch's records with what each comes to, in the output's encoding: a cell read from
// the input byte for byte where both encodings are the same, otherwise as the same characters;
// the results in their columns, the message and the warnings (a row's warnings joined by " / ").
// A record that is not sound CSV, does not fit the header or holds a character the output
// encoding cannot write exactly (its message names the column, the character is written as an
// escape) gets its message. One writer to a thread: it keeps the room of its texts from row to
// row.
class RecordWriter {
public:
    // toTerminal: the output is a terminal, where a cell's control characters are shown as
    // escapes, as messages show them, rather than written as the commands they would be there.
    RecordWriter(CsvWriter& writer, const BatchLayout& layout, TextEncoding inputEncoding,
                 TextEncoding outputEncoding, bool toTerminal);
    ~RecordWriter();
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;

    // Writes the header's names with the program's columns after them; written is false when the
    // write failed. Returns the column whose name the output encoding cannot write exactly, which
    // is then not written, or -1.
    qsizetype writeHeader(const CsvReader::Record& header, bool& written);
    // Why the header is refused for that column.
    QString unwritableHeaderMessage(qsizetype column) const;
    // Writes the record and counts it; false when the write failed.
    bool write(const CsvReader::Record& record, RowCounts& counts);

private:
    const BatchLayout& layout;
    TextEncoding outputEncoding;
    std::unique_ptr<OutputCells> outputCells;
    BatchRow row;
};
