#pragma once

#include "cli/TextCodec.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QIODevice;

// Reads CSV records as RFC 4180 writes them (quoted fields, doubled quotes, line breaks inside
// quotes, CRLF or LF line ends) one physical line at a time, so that memory stays bounded by the
// longest record whatever the length of the input.
//
// The records are split on the bytes, before any decoding: in UTF-8 and in Shift_JIS the comma,
// the quote and the line ends are never part of another character. Each field is then decoded on
// its own.
class CsvReader {
public:
    // A record longer than this is not a patient's row; it is cut off where it reached the limit,
    // so that a quote that is never closed cannot take in the rest of the input.
    static constexpr qsizetype maximumRecordLength = 1 << 20;

    struct Record {
        QStringList fields;
        // Each field as the file holds it, its quotes taken off: written back as it is where the
        // output's encoding is the input's, so that no byte of a cell changes.
        QList<QByteArray> bytes;
        // The physical line it starts on, counting from 1.
        qint64 line = 0;
        // Why the record is not sound CSV or not valid text; empty when it is.
        QString problem;
    };

    // A UTF-8 byte-order mark at the start is read and set aside.
    CsvReader(QIODevice& device, TextEncoding encoding);

    // The next record; nullopt at the end of the input. Lines that hold nothing at all between
    // records are skipped.
    std::optional<Record> next();

    bool startedWithByteOrderMark() const { return byteOrderMark; }
    // The line end of the first line, "\r\n" or "\n", for output that keeps the file's form.
    QByteArray firstLineEnd() const { return lineEndOfFirstLine; }

private:
    struct PhysicalLine {
        QByteArray text;
        QByteArray end;
        bool tooLong = false;
    };
    std::optional<PhysicalLine> readLine();
    // The record's fields decoded from its bytes.
    void decode(Record& record);

    // What one read takes at most, and one byte for the terminating NUL that QIODevice adds.
    static constexpr qsizetype chunkLength = 64 * 1024;

    QIODevice& device;
    QByteArray chunkBuffer = QByteArray(chunkLength + 1, Qt::Uninitialized);
    TextEncoding encoding;
    TextCodec codec;
    qint64 linesRead = 0;
    bool byteOrderMark = false;
    QByteArray lineEndOfFirstLine = "\n";
};
