// The CSV reader, the writer and the batch on input of any bytes, read in either encoding and
// written in either. The reader always comes to an end; a record it gives as a plain line is its
// cells as the writer writes them; every record it reads is written by the writer and read back
// to the same bytes; a UTF-8 cell reads as its text, a byte-order mark at its start included
// (only the one at the very start of the input is the file's); every character a Shift_JIS cell
// decodes to is written back as itself; and every cell the batch reads comes back in its output,
// in its place (cells beyond the header's after all the columns): byte for byte where the
// output's encoding is the input's, as the same text where it is not, each character the output's
// encoding cannot write exactly as an escape (\u301c), its row refused naming the first such
// column. Written in Shift_JIS, a row says what it says in UTF-8, the program's µ and 〜 as the μ
// and ～ Shift_JIS has, or it is refused for such a cell.

#include "FuzzCheck.h"

#include "cli/Batch.h"
#include "cli/CsvWriter.h"
#include "commands/ControlEscapes.h"
#include "commands/EquationCommands.h"
#include "core/CsvReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QRegularExpression>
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

// A UTF-8 cell's text as QString::fromUtf8 gives it after another character, where a mark at
// its start is no mark of a file's start.
QString textAfterACharacter(const QByteArray& cell)
{
    return QString::fromUtf8("x" + cell).mid(1);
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
        for (qsizetype i = 0; encoding == TextEncoding::Utf8 && i < read.bytes.size(); ++i)
            require(read.fields[i] == textAfterACharacter(read.bytes[i]),
                    "a UTF-8 cell reads as its text, a mark at its start too", [&] {
                        return bytesText(read.bytes) + u"\nread: "_s + fuzz::quoted(read.fields[i]);
                    });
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

// What the batch writes of a text in the output's encoding: each character as itself where the
// encoding writes it exactly (it reads back as the same character), otherwise as an escape.
QString writtenText(TextCodec& codec, const QString& text)
{
    QString written;
    for (const char32_t c : text.toUcs4()) {
        // Not QString::fromUcs4, which takes a U+FEFF at the start for a byte-order mark.
        const QString character = QStringView(QChar::fromUcs4(c)).toString();
        bool fits = true;
        const QByteArray bytes = codec.encode(character, fits);
        bool valid = true;
        if (fits && codec.decode(bytes, valid) == character)
            written += character;
        else if (c > 0xFFFF)
            written += u"\\U%1"_s.arg(uint(c), 8, 16, QChar(u'0'));
        else
            written += u"\\u%1"_s.arg(uint(c), 4, 16, QChar(u'0'));
    }
    return written;
}

// The batch's output of the bytes, and its status.
std::pair<QByteArray, int> batchOutput(const QByteArray& bytes, TextEncoding inputEncoding,
                                       TextEncoding outputEncoding)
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
    return {output, status};
}

void batchKeepsEveryCell(const QByteArray& bytes, const std::vector<ReadRecord>& read,
                         TextEncoding inputEncoding, TextEncoding outputEncoding)
{
    const QByteArray output = batchOutput(bytes, inputEncoding, outputEncoding).first;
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
            require(to.fields[at] == writtenText(codec, from.fields[cell]),
                    "a cell is written as the same text in the other encoding, or escaped", [&] {
                        return fuzz::quoted(from.fields[cell]) + u"\nwritten: "_s +
                               fuzz::quoted(to.fields[at]) + u"\nexpected: "_s +
                               fuzz::quoted(writtenText(codec, from.fields[cell]));
                    });
        }
    }
}

// The program's own texts as it writes them in Shift_JIS.
QString spelledForShiftJis(QString text)
{
    return text.replace(u'\u00B5', u'\u03BC').replace(u'\u301C', u'\uFF5E');
}

// Row by row, the Shift_JIS output says what the UTF-8 output says: the same cells, results,
// message and warnings, or the row is refused for a cell Shift_JIS cannot write, naming its
// column; then the UTF-8 row holds a character the other has escaped.
void shiftJisSaysWhatUtf8Says(const QByteArray& bytes, const std::vector<ReadRecord>& read,
                              TextEncoding inputEncoding)
{
    const qsizetype inputWidth = read.front().bytes.size();
    const auto [utf8Output, utf8Status] = batchOutput(bytes, inputEncoding, TextEncoding::Utf8);
    const auto [shiftJisOutput, shiftJisStatus] =
        batchOutput(bytes, inputEncoding, TextEncoding::ShiftJis);
    if (utf8Output.isEmpty() || shiftJisOutput.isEmpty())
        return;
    const std::vector<ReadRecord> inUtf8 = recordsOf(utf8Output, TextEncoding::Utf8);
    const std::vector<ReadRecord> inShiftJis = recordsOf(shiftJisOutput, TextEncoding::ShiftJis);
    require(inUtf8.size() == inShiftJis.size(), "both outputs have every row",
            [&] { return u"%1 and %2"_s.arg(inUtf8.size()).arg(inShiftJis.size()); });
    const QStringList& header = inUtf8.front().fields;
    // The message column as the batch finds it: trimmed, in any case.
    const auto messageColumn = std::ranges::find_if(header, [](const QString& name) {
        return name.trimmed().compare(u"message", Qt::CaseInsensitive) == 0;
    });
    const qsizetype message = messageColumn == header.end() ? -1 : messageColumn - header.begin();
    TextCodec codec(TextEncoding::ShiftJis);
    for (std::size_t row = 1; row < inUtf8.size(); ++row) {
        const QStringList& utf8 = inUtf8[row].fields;
        const QStringList& shiftJis = inShiftJis[row].fields;
        const auto detail = [&] {
            return fuzz::quoted(utf8.join(u',')) + u"\nin Shift_JIS: "_s +
                   fuzz::quoted(shiftJis.join(u','));
        };
        require(utf8.size() == shiftJis.size(), "a row has its cells in both", detail);
        const QString refusal = u"Shift_JISで表せない文字があります：列 "_s;
        if (shiftJis.value(message).startsWith(refusal) &&
            !utf8.value(message).startsWith(refusal)) {
            // The column by its name as the message shows it, or by its place after the name.
            const QString column = shiftJis[message].mid(refusal.size());
            static const QRegularExpression place(u"（(\\d+)列目）$"_s);
            const QRegularExpressionMatch placed = place.match(column);
            const auto named = std::ranges::find_if(header, [&column](const QString& name) {
                return withControlsEscaped(name.trimmed()) == column;
            });
            const qsizetype at = placed.hasMatch()       ? placed.captured(1).toLongLong() - 1
                                 : named == header.end() ? -1
                                                         : named - header.begin();
            require(at >= 0 && at < utf8.size() && writtenText(codec, utf8[at]) != utf8[at],
                    "a row is refused for a column whose text Shift_JIS cannot write", detail);
            continue;
        }
        // A Shift_JIS file's own cells are written back byte for byte, its undecodable bytes too
        // (batchKeepsEveryCell); the columns the batch adds are the program's texts.
        const qsizetype from = inputEncoding == TextEncoding::Utf8 ? 0 : inputWidth;
        const qsizetype to = inputEncoding == TextEncoding::Utf8 ? utf8.size() : header.size();
        for (qsizetype cell = from; cell < to; ++cell) {
            const bool programs = cell >= inputWidth && cell < header.size();
            require(shiftJis[cell] ==
                        writtenText(codec, programs ? spelledForShiftJis(utf8[cell]) : utf8[cell]),
                    "a row says in Shift_JIS what it says in UTF-8", detail);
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
        if (!read.empty())
            shiftJisSaysWhatUtf8Says(bytes, read, input.encoding);
    }
    return 0;
}
