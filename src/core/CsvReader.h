#pragma once

#include "core/TextCodec.h"
#include "core/Utf8Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>
#include <optional>
#include <string>
#include <vector>

class QIODevice;

// Reads CSV records as RFC 4180 writes them (quoted fields, doubled quotes, line breaks inside
// quotes, CRLF or LF line ends), from the input read in large blocks, so that memory stays bounded
// by the longest record whatever the length of the input.
//
// The records are split on the bytes, in place, before any decoding: in UTF-8 and in Shift_JIS the
// comma, the quote and the line ends are never part of another character. A cell is a view of the
// file's own bytes wherever its quotes are only around it; the text is checked, and only a cell
// that is neither ASCII nor UTF-8 is converted.
class CsvReader {
public:
    // A record longer than this is not a patient's row; it is cut off where it reached the limit,
    // so that a quote that is never closed cannot take in the rest of the input.
    static constexpr qsizetype maximumRecordLength = 1 << 20;

    // Valid until the next record is read.
    struct Record {
        // Each cell as the file holds it, its quotes taken off: written back as it is where the
        // output's encoding is the input's, so that no byte of a cell changes.
        std::vector<QByteArrayView> cells;
        // The same cells in UTF-8: a UTF-8 file's as they are, a Shift_JIS file's converted (a
        // byte that is no character as U+FFFD).
        std::vector<QByteArrayView> utf8Cells;
        // Every cell is ASCII, its bytes its text.
        bool ascii = false;
        // Which cells are, when not all are.
        QVarLengthArray<bool, 32> asciiCells;
        // The record as the file holds it where that is one line without a quote or a carriage
        // return: then its cells joined by commas, as a writer would write them; empty otherwise.
        QByteArrayView plainLine;
        // The physical line it starts on, counting from 1.
        qint64 line = 0;
        // Why the record is not sound CSV or not valid text; empty when it is.
        QString problem;

        QString text(std::size_t cell) const { return utf8Text(utf8Cells[cell]); }
        bool isAsciiCell(std::size_t cell) const { return ascii || asciiCells[qsizetype(cell)]; }
    };

    // A UTF-8 byte-order mark at the start is read and set aside.
    CsvReader(QIODevice& device, TextEncoding encoding);
    // The bytes as the whole input, read where they are: a part of a file read on its own, after
    // linesBefore lines of the file, from which its lines are counted; no byte-order mark is looked
    // for.
    CsvReader(const QByteArray& bytes, TextEncoding encoding, qint64 linesBefore);

    // The next record; nullptr at the end of the input. Lines that hold nothing at all between
    // records are skipped.
    const Record* next();

    // A record as the file holds it, to be read again in a part of its own.
    struct RawRecord {
        // Its bytes, from its first line to its line end: a reader of these bytes alone, counting
        // its lines from line, reads this record. Empty where its bytes were not all kept (a line
        // too long), which record then gives, read in full.
        QByteArrayView bytes;
        const Record* record = nullptr;
        qint64 line = 0;
    };
    // The next record without its cells: what a part of the file read again will split. Valid
    // until the next record is read; nullopt at the end of the input.
    std::optional<RawRecord> nextRaw();
    // Whole records from here on, as the file holds them: as many plain lines (no quote, no
    // carriage return) as end within most bytes, where the next are such lines; otherwise the
    // next record alone, as nextRaw gives it. line is the first line's; the lines with nothing
    // between records are among the bytes.
    std::optional<RawRecord> nextRecords(qsizetype most);
    // The physical lines read so far, those before the input's first included.
    qint64 linesSoFar() const { return linesRead; }

    bool startedWithByteOrderMark() const { return byteOrderMark; }
    // The line end of the first line, "\r\n" or "\n", for output that keeps the file's form.
    QByteArray firstLineEnd() const { return lineEndOfFirstLine; }

private:
    // One physical line in the buffer: its text, then its line end ("\n", "\r\n", or none at the
    // end of the input). A line too long to be a record keeps no text.
    struct Line {
        qsizetype begin = 0;
        qsizetype textEnd = 0;
        qsizetype endSize = 0;
        bool tooLong = false;
    };
    // Where a cell's bytes stand while its record is read: in the buffer, counted from the
    // record's first byte, or in the bytes of cells that are no run of the file's bytes.
    struct CellBytes {
        qsizetype start = 0;
        qsizetype size = 0;
        bool unquoted = false;
    };
    enum class FieldState { Start, Unquoted, Quoted, QuoteInQuoted };

    std::optional<Line> readLine();
    // Reads the next block of input behind what is kept; false at its end.
    bool readBlock();
    // A line that holds no quote and no carriage return: its cells are between its commas.
    void splitPlain(const Line& line, CellBytes& cell);
    void split(const Line& line, FieldState& state, CellBytes& cell);
    void addContent(CellBytes& cell, qsizetype at, qsizetype count);
    void endCell(CellBytes& cell)
    {
        cellBytes.append(cell);
        cell = {};
    }
    // Finds the next record's lines, its cells split when splitCells; false at the end.
    bool readRecord(bool splitCells);
    // The record found, its last cell ended and its cells checked.
    void completeRecord();
    // The record's cells as views, checked as text.
    void finishRecord();
    // The cell of that column in UTF-8, appended to the converted cells; false when a byte of it
    // is no character.
    bool convert(std::size_t column, QByteArrayView cell);

    // None for bytes given whole.
    QIODevice* device = nullptr;
    TextEncoding encoding;
    TextCodec codec;
    // The input from kept on: the record being read, then what follows it.
    QByteArray buffer;
    qsizetype filled = 0;
    qsizetype kept = 0;
    qsizetype position = 0;
    bool inputEnded = false;
    QVarLengthArray<CellBytes, 32> cellBytes;
    QByteArray unquotedCells;
    QByteArray convertedCells;
    // The last cell of each column that was converted, and what it came to: a column that repeats
    // one text (a sex in Japanese) is converted once.
    struct Conversion {
        std::string from;
        std::string utf8;
        bool valid = true;
    };
    std::vector<Conversion> lastConversions;
    Record record;
    // The record being read: where its fields stand, and whether every byte of it is kept.
    FieldState fieldState = FieldState::Start;
    CellBytes lastCell;
    qsizetype plainLineSize = -1;
    bool recordWhole = true;
    qint64 linesRead = 0;
    bool byteOrderMark = false;
    QByteArray lineEndOfFirstLine = "\n";
};
