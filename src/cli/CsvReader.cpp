/*
 * Splits the bytes of a device into CSV records and decodes their fields. next() takes physical
 * lines from readLine() and runs their bytes through a state machine, joining further lines to the
 * record while a quoted field is open; decode() then turns the finished byte fields into text.
 * Unsound input does not end the reading: the record comes back with its problem set and the
 * fields found so far, and the next call goes on with the line after.
 */
#include "cli/CsvReader.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {

// Where the next byte stands. QuoteInQuoted is the state just after a quote inside quotes, which
// is either the first of a doubled quote or the closing one; only the byte after it tells.
enum class FieldState { Start, Unquoted, Quoted, QuoteInQuoted };

// A carriage return belongs inside quotes or before a line feed. One elsewhere is most often the
// line end of a file saved with CR alone, which would otherwise read as one endless header line.
void strayCarriageReturn(CsvReader::Record& record)
{
    // The first problem found is the one reported. The caller still puts the byte in the field.
    if (record.problem.isEmpty())
        record.problem = u"a carriage return outside quotes: save the file with CRLF or LF line "
                         "ends"_s;
}

} // namespace

CsvReader::CsvReader(QIODevice& device, TextEncoding encoding)
    : device(device)
    , encoding(encoding)
    , codec(encoding)
{
}

std::optional<CsvReader::PhysicalLine> CsvReader::readLine()
{
    PhysicalLine line;
    bool readAny = false;
    for (;;) {
        // Into a buffer kept from line to line: QIODevice::readLine(maxSize) would allocate the
        // whole chunk for every line, however short.
        const qint64 length = device.readLine(chunkBuffer.data(), chunkBuffer.size());
        if (length <= 0)
            break;
        const QByteArrayView chunk(chunkBuffer.constData(), length);
        readAny = true;
        // Once a line is too long, its remaining chunks are read and dropped up to the line feed,
        // so that the next call starts at a line's beginning.
        if (!line.tooLong) {
            line.text += chunk;
            if (line.text.size() > maximumRecordLength) {
                line.tooLong = true;
                line.text.clear();
            }
        }
        if (chunk.endsWith('\n')) {
            // Tested on the gathered text, not the chunk, as a chunk may end between the CR and
            // the LF. A last line without a line feed keeps an empty end, which next() takes as
            // the end of the input.
            line.end = line.text.endsWith("\r\n") ? "\r\n" : "\n";
            line.text.chop(line.text.isEmpty() ? 0 : line.end.size());
            break;
        }
    }
    if (!readAny)
        return std::nullopt;
    if (++linesRead == 1) {
        if (line.text.startsWith("\xEF\xBB\xBF") && encoding == TextEncoding::Utf8) {
            byteOrderMark = true;
            line.text.remove(0, 3);
        }
        if (!line.end.isEmpty())
            lineEndOfFirstLine = line.end;
    }
    return line;
}

void CsvReader::decode(Record& record)
{
    bool valid = true;
    record.fields.reserve(record.bytes.size());
    // All fields are decoded even after a bad one, so that fields and bytes keep the same places.
    for (const QByteArray& bytes : std::as_const(record.bytes))
        record.fields.append(codec.decode(bytes, valid));
    if (!valid && record.problem.isEmpty()) {
        record.problem = u"not valid %1 text"_s.arg(labelOf(encoding));
        // What a Japanese spreadsheet saves, read as the default encoding.
        if (encoding == TextEncoding::Utf8)
            record.problem += u"（Shift_JISのファイルは --encoding shift_jis を付けて下さい）"_s;
    }
}

std::optional<CsvReader::Record> CsvReader::next()
{
    Record record;
    QByteArray field;
    FieldState state = FieldState::Start;
    qsizetype length = 0;
    bool started = false;
    while (const auto line = readLine()) {
        // A blank line is skipped only before the record starts; inside an open quoted field it is
        // part of the text.
        if (!started) {
            // Nothing at all between two records is no record.
            if (line->text.isEmpty() && !line->tooLong)
                continue;
            started = true;
            record.line = linesRead;
        }
        if (line->tooLong) {
            record.problem = u"longer than %1 bytes"_s.arg(maximumRecordLength);
            break;
        }
        // For example a,"b ""x""", gives three fields: a, then b "x" with its doubled quotes made
        // single, then an empty one after the last comma.
        for (const char c : std::as_const(line->text)) {
            switch (state) {
            case FieldState::Start:
                if (c == '\r') {
                    strayCarriageReturn(record);
                    field.append(c);
                    state = FieldState::Unquoted;
                } else if (c == '"') {
                    state = FieldState::Quoted;
                } else if (c == ',') {
                    record.bytes.append(QByteArray());
                } else {
                    field.append(c);
                    state = FieldState::Unquoted;
                }
                break;
            case FieldState::Unquoted:
                if (c == ',') {
                    record.bytes.append(field);
                    field.clear();
                    state = FieldState::Start;
                } else {
                    if (c == '\r')
                        strayCarriageReturn(record);
                    // A quote in the middle of an unquoted field lands here too and is kept as an
                    // ordinary character.
                    field.append(c);
                }
                break;
            case FieldState::Quoted:
                if (c == '"')
                    state = FieldState::QuoteInQuoted;
                else
                    field.append(c);
                break;
            case FieldState::QuoteInQuoted:
                if (c == '"') {
                    field.append(c);
                    state = FieldState::Quoted;
                } else if (c == ',') {
                    record.bytes.append(field);
                    field.clear();
                    state = FieldState::Start;
                } else {
                    // "ab"c is read on as the unquoted field abc, with the problem noted, so that
                    // the later commas still split the record.
                    if (record.problem.isEmpty())
                        record.problem = u"text after the closing quote of a field"_s;
                    field.append(c);
                    state = FieldState::Unquoted;
                }
                break;
            }
        }
        length += line->text.size();
        // Outside quotes the record ends with its line; inside them it goes on, unless the input
        // has no more.
        if (state != FieldState::Quoted || line->end.isEmpty())
            break;
        if (length > maximumRecordLength) {
            record.problem =
                u"longer than %1 bytes: is a quote never closed?"_s.arg(maximumRecordLength);
            break;
        }
        // The line break belongs to the quoted field, as the file has it.
        field.append(line->end);
        length += line->end.size();
    }
    if (!started)
        return std::nullopt;
    if (state == FieldState::Quoted && record.problem.isEmpty())
        record.problem = u"a quoted field is never closed"_s;
    // The last field has no comma after it to store it, so it is added here; a record therefore
    // holds at least one field.
    record.bytes.append(field);
    decode(record);
    return record;
}
