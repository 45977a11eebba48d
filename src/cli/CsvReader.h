#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

class QIODevice;

// Reads CSV records as RFC 4180 writes them (quoted fields, doubled quotes, line breaks inside
// quotes, CRLF or LF line ends) one physical line at a time, so that memory stays bounded by the
// longest record whatever the length of the input.
class CsvReader {
public:
    // A record longer than this is not a patient's row; it is cut off where it reached the limit,
    // so that a quote that is never closed cannot take in the rest of the input.
    static constexpr qsizetype maximumRecordLength = 1 << 20;

    struct Record {
        QStringList fields;
        // The physical line it starts on, counting from 1.
        qint64 line = 0;
        // Why the record is not sound CSV; empty when it is.
        QString problem;
    };

    // encoding: a name QStringDecoder knows, such as "UTF-8" or "Shift_JIS". A UTF-8 byte-order
    // mark at the start is read and set aside.
    CsvReader(QIODevice& device, const char* encoding);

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
    QString decode(const QByteArray& bytes, QString& problem);

    QIODevice& device;
    const char* encoding;
    QStringDecoder decoder;
    qint64 linesRead = 0;
    bool byteOrderMark = false;
    QByteArray lineEndOfFirstLine = "\n";
};
