#pragma once

#include "core/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <span>

class QIODevice;

// Writes CSV records as RFC 4180 has them: a field that holds a comma, a quote or a line break is
// quoted, its quotes doubled. The fields come already in the output's encoding, so that a cell
// read from the input can be written back byte for byte. Output is gathered and written in large
// pieces.
class CsvWriter {
public:
    CsvWriter(QIODevice& device, TextEncoding encoding, bool byteOrderMark, QByteArray lineEnd);
    // One that gathers what it is given without writing it, for a part of the output made apart
    // from the rest (taken by takeGathered).
    CsvWriter(TextEncoding encoding, QByteArray lineEnd);

    // The text in the output's encoding; complete is set to false when a character has no code
    // of its own there (TextCodec::encode).
    QByteArray encode(QStringView text, bool& complete);

    // False once a write to the device failed, this time or before; nothing more is written then.
    bool write(std::span<const QByteArrayView> fields);
    // The same for a record whose first fields are given as CSV already (a line read that needs
    // no quotes), the others after them.
    bool write(QByteArrayView firstFields, std::span<const QByteArrayView> fields);
    // The same for a record whose fields after the first, count of them, are empty but for the
    // ones given, by their place among them, in the order of their places.
    struct Field {
        qsizetype index;
        QByteArrayView bytes;
    };
    bool write(QByteArrayView firstFields, qsizetype count, std::span<const Field> fields);
    // Writes out what is gathered; false when the device took not all of it, then or before.
    bool flush();
    // Room for that many bytes more than are gathered, made at once.
    void reserve(qsizetype bytes);
    // What is gathered, which is then no longer.
    QByteArray takeGathered();
    // Bytes already written as CSV, after what is gathered.
    bool writeWritten(QByteArrayView bytes);

private:
    // None for a writer that only gathers.
    QIODevice* device = nullptr;
    TextCodec codec;
    QByteArray lineEnd;
    // What is gathered: the first `gathered` bytes.
    QByteArray pending;
    qsizetype gathered = 0;
    bool failed = false;
};
