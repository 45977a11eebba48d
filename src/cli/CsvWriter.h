#pragma once

#include <QByteArray>
#include <QStringEncoder>
#include <QStringList>

class QIODevice;

// Writes CSV records as RFC 4180 has them: a field that holds a comma, a quote or a line break is
// quoted, its quotes doubled. Output is gathered and written in large pieces.
class CsvWriter {
public:
    CsvWriter(QIODevice& device, const char* encoding, bool byteOrderMark, QByteArray lineEnd);

    void write(const QStringList& fields);
    // Writes out what is gathered; false when the device took not all of it, then or before.
    bool flush();

private:
    QIODevice& device;
    QStringEncoder encoder;
    QByteArray lineEnd;
    QByteArray pending;
    bool failed = false;
};
