// The CSV reader, the writer and the batch on input of any bytes, read in either encoding and
// written in either. The reader always comes to an end; a record it gives as a plain line is its
// cells as the writer writes them; every record it reads is written by the writer and read back
// to the same bytes; every character a Shift_JIS cell decodes to is written back as itself; and
// every cell the batch reads comes back in its output, in its place (cells beyond the header's
// after all the columns): byte for byte where the output's encoding is the input's, as the same
// text where it is not and the output's encoding can hold it.

#include "FuzzCheck.h"

#include "cli/Batch.h"
#include "cli/CsvWriter.h"
#include "cli/EquationCommands.h"
#include "core/CsvReader.h"

#include <QBuffer>
#include <QByteArray>
#include <array>
#include <vector>

namespace {

using namespace Qt::StringLiterals;
using fuzz::require;

QString bytesText(const QList<QByteArray>& cells)
{
    QStringList shown;
    for (const QByteArray& cell : cells)
        shown.append(QString::fromLatin1(cell.toHex()));
    return shown.join(u", "_s);
}

// A record as it was read, kept beyond the reading of the next.
struct ReadRecord {
    QList<QByteArray> bytes;
    QStringList fields;
};

std::vector<QByteArrayView> viewsOf(const QList<QByteArray>& cells)
{
    return std::vector<QByteArrayView>(cells.begin(), cells.end());
}

// The record's cells as the writer writes them, without a line end.
QByteArray writtenCells(const QList<QByteArray>& cells)
{
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    CsvWriter writer(out, TextEncoding::Utf8, false, "");
    require(writer.write(viewsOf(cells)) && writer.flush(), "a buffer takes all that is written",
            [] { return QString(); });
    return written;
}

std::vector<ReadRecord> recordsOf(QByteArray bytes, TextEncoding encoding)
{
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    CsvReader reader(in, encoding);
    std::vector<ReadRecord> records;
    qint64 lastLine = 0;
    while (const CsvReader::Record* record = reader.next()) {
        require(record->line > lastLine, "records start on later and later lines",
                [&] { return QString::number(record->line); });
        ReadRecord read;
        for (std::size_t i = 0; i < record->cells.size(); ++i) {
            read.bytes.append(record->cells[i].toByteArray());
            read.fields.append(record->text(i));
        }
        require(record->utf8Cells.size() == record->cells.size(),
                "each field is decoded from its bytes", [&] { return bytesText(read.bytes); });
        if (!record->plainLine.isEmpty())
            require(record->plainLine == writtenCells(read.bytes),
                    "a plain line is its cells as they are written", [&] {
                        return QString::fromLatin1(record->plainLine.toByteArray().toHex()) +
                               u"\ncells: "_s + bytesText(read.bytes);
                    });
        lastLine = record->line;
        records.push_back(std::move(read));
    }
    return records;
}

void roundTrip(const ReadRecord& record, TextEncoding encoding)
{
    QByteArray written;
    QBuffer out(&written);
    out.open(QIODevice::WriteOnly);
    CsvWriter writer(out, encoding, false, "\n");
    // A first record, so that a field that starts with a byte-order mark is not taken for one.
    const std::array<QByteArrayView, 1> first{"first"};
    require(writer.write(first) && writer.write(viewsOf(record.bytes)) && writer.flush(),
            "a buffer takes all that is written", [] { return QString(); });
    const std::vector<ReadRecord> again = recordsOf(written, encoding);
    require(again.size() == 2 && again[1].bytes == record.bytes && again[1].fields == record.fields,
            "a written record reads back to the same bytes", [&] {
                return bytesText(record.bytes) + u"\nread back: "_s +
                       (again.size() > 1 ? bytesText(again[1].bytes) : u"no record"_s);
            });
}

void charactersKeepACode(const ReadRecord& record)
{
    TextCodec codec(TextEncoding::ShiftJis);
    for (qsizetype i = 0; i < record.bytes.size(); ++i) {
        bool valid = true;
        codec.decode(record.bytes[i], valid);
        bool complete = true;
        const QByteArray encoded = codec.encode(record.fields[i], complete);
        require(!valid || complete, "a Shift_JIS character is written back as itself", [&] {
            return QString::fromLatin1(record.bytes[i].toHex()) + u" written as "_s +
                   QString::fromLatin1(encoded.toHex());
        });
    }
}

// For each column of the header, whether the batch writes it itself: the results and the message,
// where the input has columns of those names already (an output read again).
QList<bool> filledByTheBatch(const ReadRecord& header)
{
    QList<bool> filled;
    for (const QString& name : header.fields) {
        const QString column = name.trimmed();
        const auto is = [&column](QStringView known) {
            return column.compare(known, Qt::CaseInsensitive) == 0;
        };
        const QList<const FigureRow*> results = resultColumns();
        filled.append(is(u"message") || std::ranges::any_of(results, [&](const FigureRow* result) {
                          return is(result->key);
                      }));
    }
    return filled;
}

// The place of the input's cell in the output's record: beyond the header's width, after all the
// output's columns.
qsizetype outputIndex(qsizetype input, qsizetype width, qsizetype outputWidth)
{
    return input < width ? input : outputWidth + (input - width);
}

void batchKeepsEveryCell(const QByteArray& bytes, const std::vector<ReadRecord>& read,
                         TextEncoding inputEncoding, TextEncoding outputEncoding)
{
    QByteArray input = bytes;
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    QByteArray output;
    QBuffer out(&output);
    out.open(QIODevice::WriteOnly);
    QByteArray errors;
    QBuffer err(&errors);
    err.open(QIODevice::WriteOnly);
    const int status = runBatch(in, out, err, inputEncoding, outputEncoding);
    require(status >= 0 && status <= 2, "the batch ends with one of its statuses",
            [&] { return QString::number(status); });
    // A header the batch cannot take stops it before anything is written.
    if (output.isEmpty())
        return;

    const std::vector<ReadRecord> written = recordsOf(output, outputEncoding);
    require(written.size() == read.size(), "every record read is written, once",
            [&] { return u"%1 read, %2 written"_s.arg(read.size()).arg(written.size()); });
    const qsizetype width = read.front().bytes.size();
    const qsizetype outputWidth = written.front().bytes.size();
    const QList<bool> filled = filledByTheBatch(read.front());
    TextCodec codec(outputEncoding);
    for (std::size_t row = 0; row < read.size(); ++row) {
        const ReadRecord& from = read[row];
        const ReadRecord& to = written[row];
        for (qsizetype cell = 0; cell < from.bytes.size(); ++cell) {
            if (row > 0 && cell < width && filled[cell])
                continue;
            const qsizetype at = outputIndex(cell, width, outputWidth);
            require(at < to.bytes.size(), "every cell read has its place in the output",
                    [&] { return bytesText(from.bytes) + u"\nwritten: "_s + bytesText(to.bytes); });
            if (inputEncoding == outputEncoding) {
                require(
                    to.bytes[at] == from.bytes[cell], "a cell is written back byte for byte",
                    [&] { return bytesText(from.bytes) + u"\nwritten: "_s + bytesText(to.bytes); });
                continue;
            }
            bool fits = true;
            codec.encode(from.fields[cell], fits);
            require(!fits || to.fields[at] == from.fields[cell],
                    "a cell is written as the same text in the other encoding", [&] {
                        return fuzz::quoted(from.fields[cell]) + u"\nwritten: "_s +
                               fuzz::quoted(to.fields[at]);
                    });
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const TextEncodingName& input : textEncodingNames) {
        const std::vector<ReadRecord> read = recordsOf(bytes, input.encoding);
        for (const ReadRecord& record : read) {
            roundTrip(record, input.encoding);
            if (input.encoding == TextEncoding::ShiftJis)
                charactersKeepACode(record);
        }
        for (const TextEncodingName& output : textEncodingNames) {
            if (!read.empty())
                batchKeepsEveryCell(bytes, read, input.encoding, output.encoding);
        }
    }
    return 0;
}
