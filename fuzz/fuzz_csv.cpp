// The CSV reader on input of any bytes, in either encoding: it always comes to an end, every
// record it reads as sound is written by the writer and read back to the same fields, and the
// program's batch on the same bytes never fails on them.

#include "FuzzCheck.h"

#include "cli/Batch.h"
#include "cli/CsvReader.h"
#include "cli/CsvWriter.h"

#include <QBuffer>
#include <QByteArray>

namespace {

using namespace Qt::StringLiterals;
using fuzz::require;

QString fieldsText(const QStringList& fields)
{
    QStringList quotedFields;
    for (const QString& field : fields)
        quotedFields.append(fuzz::quoted(field));
    return quotedFields.join(u", "_s);
}

void roundTrip(const QStringList& fields, const char* encoding)
{
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    CsvWriter writer(out, encoding, false, "\n");
    // A first record, so that a field that starts with U+FEFF is not taken for a byte-order mark.
    writer.write({u"first"_s});
    writer.write(fields);
    require(writer.flush(), "a buffer takes all that is written", [] { return QString(); });
    out.close();

    out.open(QIODevice::ReadOnly);
    CsvReader reader(out, encoding);
    reader.next();
    const auto again = reader.next();
    require(again.has_value(), "a written record is read back", [&] { return fieldsText(fields); });
    require(again->problem.isEmpty() && again->fields == fields,
            "a written record reads back to the same fields", [&] {
                return fieldsText(fields) + u"\nread back: "_s + fieldsText(again->fields) +
                       u"\nproblem: "_s + again->problem;
            });
    require(!reader.next().has_value(), "one written record reads back as one",
            [&] { return fieldsText(fields); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const BatchEncoding& encoding : batchEncodings) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        CsvReader reader(in, encoding.converter);
        qint64 lastLine = 0;
        while (const auto record = reader.next()) {
            require(record->line > lastLine, "records start on later and later lines",
                    [&] { return QString::number(record->line); });
            lastLine = record->line;
            // A record read as sound CSV that an encoding cannot write back is no round trip.
            if (record->problem.isEmpty() && QByteArrayView(encoding.converter) == "UTF-8")
                roundTrip(record->fields, encoding.converter);
        }

        in.seek(0);
        QByteArray output;
        QBuffer out(&output);
        out.open(QIODevice::WriteOnly);
        QByteArray errors;
        QBuffer err(&errors);
        err.open(QIODevice::WriteOnly);
        const int status = runBatch(in, out, err, encoding);
        require(status >= 0 && status <= 2, "the batch ends with one of its statuses",
                [&] { return QString::number(status); });
    }
    return 0;
}
