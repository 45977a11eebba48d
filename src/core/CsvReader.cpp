#include "core/CsvReader.h"

#include "core/AsciiText.h"

#include <QIODevice>
#include <QVarLengthArray>
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// What one read takes: large enough that reading costs nothing beside the rows, small enough that
// a run stopped by its first failed write has read little more than it wrote.
constexpr qsizetype blockLength = 64 * 1024;

constexpr char byteOrderMarkBytes[] = "\xEF\xBB\xBF";

// How many line feeds the bytes hold, eight at a time.
qsizetype lineFeeds(const char* bytes, qsizetype size)
{
    qsizetype count = 0;
    qsizetype at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7Fu;
        for (; at + 8 <= size; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + at, sizeof word);
            const std::uint64_t feeds = word ^ (ones * std::uint64_t('\n'));
            count += std::popcount(~(((feeds & lowBits) + lowBits) | feeds) & ~lowBits);
        }
    }
    for (; at < size; ++at)
        count += bytes[at] == '\n';
    return count;
}

// A carriage return belongs inside quotes or before a line feed. One elsewhere is most often the
// line end of a file saved with CR alone, which would otherwise read as one endless header line.
void strayCarriageReturn(CsvReader::Record& record)
{
    if (record.problem.isEmpty())
        record.problem = u"a carriage return outside quotes: save the file with CRLF or LF line "
                         "ends"_s;
}

} // namespace

CsvReader::CsvReader(QIODevice& device, TextEncoding encoding)
    : device(&device)
    , encoding(encoding)
    , codec(encoding)
{
}

CsvReader::CsvReader(const QByteArray& bytes, TextEncoding encoding, qint64 linesBefore)
    : encoding(encoding)
    , codec(encoding)
    // Shared, not copied: the buffer is only written where a device is read into it.
    , buffer(bytes)
    , filled(bytes.size())
    , inputEnded(true)
    , linesRead(linesBefore)
{
}

bool CsvReader::readBlock()
{
    if (inputEnded)
        return false;
    // What is no longer needed goes; what is kept moves to the front.
    if (kept > 0) {
        std::memmove(buffer.data(), buffer.constData() + kept, std::size_t(filled - kept));
        filled -= kept;
        position -= kept;
        kept = 0;
    }
    if (buffer.size() - filled < blockLength)
        buffer.resize(filled + blockLength);
    const qint64 read = device->read(buffer.data() + filled, blockLength);
    if (read <= 0) {
        inputEnded = true;
        return false;
    }
    filled += read;
    return true;
}

std::optional<CsvReader::Line> CsvReader::readLine()
{
    Line line;
    // Whether the bytes of a line too long to be a record were let go before its end was found.
    bool dropped = false;
    qsizetype searched = 0;
    for (;;) {
        const char* from = buffer.constData() + position + searched;
        if (const void* found =
                std::memchr(from, '\n', std::size_t(filled - position - searched))) {
            const qsizetype newline = static_cast<const char*>(found) - buffer.constData();
            line.begin = position;
            // The length with the line end, as the record's limit counts it.
            line.tooLong = dropped || newline + 1 - position > maximumRecordLength;
            line.endSize = newline > position && buffer.constData()[newline - 1] == '\r' ? 2 : 1;
            line.textEnd = newline + 1 - line.endSize;
            position = newline + 1;
            break;
        }
        if (filled - position > maximumRecordLength) {
            dropped = true;
            filled = position;
        }
        searched = filled - position;
        if (!readBlock()) {
            if (filled == position && !dropped)
                return std::nullopt;
            line.begin = position;
            line.textEnd = filled;
            line.tooLong = dropped || filled - position > maximumRecordLength;
            position = filled;
            break;
        }
    }
    if (line.tooLong)
        line.textEnd = line.begin;
    if (++linesRead == 1 && !line.tooLong) {
        if (encoding == TextEncoding::Utf8 &&
            QByteArrayView(buffer.constData() + line.begin, line.textEnd - line.begin)
                .startsWith(byteOrderMarkBytes)) {
            byteOrderMark = true;
            line.begin += 3;
        }
        if (line.endSize == 2)
            lineEndOfFirstLine = "\r\n";
    }
    return line;
}

void CsvReader::addContent(CellBytes& cell, qsizetype at, qsizetype count)
{
    if (count == 0)
        return;
    const qsizetype start = at - kept;
    if (!cell.unquoted) {
        if (cell.size == 0) {
            cell.start = start;
            cell.size = count;
            return;
        }
        if (cell.start + cell.size == start) {
            cell.size += count;
            return;
        }
        // A quote left out inside the cell: from here on its bytes are gathered apart.
        const qsizetype gathered = unquotedCells.size();
        unquotedCells.append(buffer.constData() + kept + cell.start, cell.size);
        cell.start = gathered;
        cell.unquoted = true;
    }
    unquotedCells.append(buffer.constData() + at, count);
    cell.size += count;
}

void CsvReader::splitPlain(const Line& line, CellBytes& cell)
{
    const char* data = buffer.constData();
    const qsizetype end = line.textEnd;
    qsizetype cellStart = line.begin;
    const auto cellBefore = [&](qsizetype comma) {
        cellBytes.append({cellStart - kept, comma - cellStart, false});
        cellStart = comma + 1;
    };
    qsizetype at = line.begin;
    // Eight bytes at a time, each comma among them found by its byte's high bit.
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101u;
        constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7Fu;
        for (; at + 8 <= end; at += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + at, sizeof word);
            const std::uint64_t commaBytes = word ^ (ones * std::uint64_t(','));
            std::uint64_t commas = ~(((commaBytes & lowBits) + lowBits) | commaBytes) & ~lowBits;
            for (; commas != 0; commas &= commas - 1)
                cellBefore(at + std::countr_zero(commas) / 8);
        }
    }
    for (; at < end; ++at) {
        if (data[at] == ',')
            cellBefore(at);
    }
    cell = {cellStart - kept, end - cellStart, false};
}

void CsvReader::split(const Line& line, FieldState& state, CellBytes& cell)
{
    const char* data = buffer.constData();
    const qsizetype end = line.textEnd;
    qsizetype at = line.begin;
    while (at < end) {
        switch (state) {
        case FieldState::Start: {
            if (data[at] == '"') {
                state = FieldState::Quoted;
                ++at;
                break;
            }
            // Most cells: no quotes, and a comma or the line's end after them, taken at once.
            qsizetype stop = at;
            while (stop < end && data[stop] != ',' && data[stop] != '\r')
                ++stop;
            cell = {at - kept, stop - at, false};
            if (stop < end && data[stop] == ',') {
                endCell(cell);
                ++stop;
            } else {
                state = FieldState::Unquoted;
            }
            at = stop;
            break;
        }
        case FieldState::Unquoted: {
            qsizetype stop = at;
            while (stop < end && data[stop] != ',' && data[stop] != '\r')
                ++stop;
            addContent(cell, at, stop - at);
            if (stop < end) {
                if (data[stop] == ',') {
                    endCell(cell);
                    state = FieldState::Start;
                } else {
                    strayCarriageReturn(record);
                    addContent(cell, stop, 1);
                }
                ++stop;
            }
            at = stop;
            break;
        }
        case FieldState::Quoted: {
            const void* quote = std::memchr(data + at, '"', std::size_t(end - at));
            const qsizetype stop = quote ? static_cast<const char*>(quote) - data : end;
            addContent(cell, at, stop - at);
            if (stop < end)
                state = FieldState::QuoteInQuoted;
            at = stop < end ? stop + 1 : end;
            break;
        }
        case FieldState::QuoteInQuoted:
            if (data[at] == '"') {
                addContent(cell, at, 1);
                state = FieldState::Quoted;
            } else if (data[at] == ',') {
                endCell(cell);
                state = FieldState::Start;
            } else {
                if (record.problem.isEmpty())
                    record.problem = u"text after the closing quote of a field"_s;
                addContent(cell, at, 1);
                state = FieldState::Unquoted;
            }
            ++at;
            break;
        }
    }
}

void CsvReader::finishRecord()
{
    const char* recordBytes = buffer.constData() + kept;
    for (const CellBytes& cell : cellBytes)
        record.cells.emplace_back(
            (cell.unquoted ? unquotedCells.constData() : recordBytes) + cell.start, cell.size);
    record.utf8Cells = record.cells;
    // Every cell is made of the record's bytes, which are most often all ASCII.
    record.ascii = isAsciiText(QByteArrayView(recordBytes, position - kept));
    record.asciiCells.clear();
    if (record.ascii)
        return;
    // Where the converted cells stand, once all of them are converted.
    QVarLengthArray<std::pair<std::size_t, CellBytes>, 16> converted;
    bool valid = true;
    for (std::size_t i = 0; i < record.cells.size(); ++i) {
        const QByteArrayView cell = record.cells[i];
        record.asciiCells.append(isAsciiText(cell));
        if (record.asciiCells.back())
            continue;
        if (encoding == TextEncoding::Utf8) {
            valid = valid && cell.isValidUtf8();
            continue;
        }
        const qsizetype start = convertedCells.size();
        valid = convert(i, cell) && valid;
        converted.append({i, CellBytes{start, convertedCells.size() - start, false}});
    }
    for (const auto& [i, bytes] : converted)
        record.utf8Cells[i] = QByteArrayView(convertedCells.constData() + bytes.start, bytes.size);
    if (!valid && record.problem.isEmpty()) {
        record.problem = u"not valid %1 text"_s.arg(labelOf(encoding));
        // What a Japanese spreadsheet saves, read as the default encoding.
        if (encoding == TextEncoding::Utf8)
            record.problem += u"（Shift_JISのファイルは --encoding shift_jis を付けて下さい）"_s;
    }
}

bool CsvReader::convert(std::size_t column, QByteArrayView cell)
{
    if (lastConversions.size() <= column)
        lastConversions.resize(column + 1);
    Conversion& last = lastConversions[column];
    if (QByteArrayView(last.from) != cell) {
        QByteArray utf8;
        last.valid = codec.appendUtf8(cell, utf8);
        last.from.assign(cell.data(), std::size_t(cell.size()));
        last.utf8.assign(utf8.constData(), std::size_t(utf8.size()));
    }
    convertedCells.append(last.utf8.data(), qsizetype(last.utf8.size()));
    return last.valid;
}

bool CsvReader::readRecord(bool splitCells)
{
    record.cells.clear();
    record.utf8Cells.clear();
    record.problem.clear();
    record.plainLine = {};
    cellBytes.clear();
    // Emptied only when they hold something: an empty QByteArray has no room of its own, and
    // emptying one would give up the room it had.
    for (QByteArray* gathered : {&unquotedCells, &convertedCells}) {
        if (!gathered->isEmpty())
            gathered->resize(0);
    }
    kept = position;
    fieldState = FieldState::Start;
    lastCell = {};
    plainLineSize = -1;
    recordWhole = true;
    qsizetype length = 0;
    bool started = false;
    while (const std::optional<Line> line = readLine()) {
        if (!started) {
            // Nothing at all between two records is no record.
            if (line->textEnd == line->begin && !line->tooLong) {
                kept = position;
                continue;
            }
            started = true;
            record.line = linesRead;
            kept = line->begin;
        }
        if (line->tooLong) {
            record.problem = u"longer than %1 bytes"_s.arg(maximumRecordLength);
            recordWhole = false;
            break;
        }
        const char* text = buffer.constData() + line->begin;
        const auto textSize = std::size_t(line->textEnd - line->begin);
        // A line that holds no quote and no carriage return is a record of its own, its cells
        // between its commas.
        if (line->begin == kept && !std::memchr(text, '"', textSize) &&
            !std::memchr(text, '\r', textSize)) {
            if (splitCells)
                splitPlain(*line, lastCell);
            plainLineSize = qsizetype(textSize);
            break;
        }
        split(*line, fieldState, lastCell);
        length += line->textEnd - line->begin;
        if (fieldState != FieldState::Quoted || line->endSize == 0)
            break;
        if (length > maximumRecordLength) {
            record.problem =
                u"longer than %1 bytes: is a quote never closed?"_s.arg(maximumRecordLength);
            break;
        }
        // The line break belongs to the quoted field, as the file has it.
        addContent(lastCell, line->textEnd, line->endSize);
        length += line->endSize;
    }
    return started;
}

void CsvReader::completeRecord()
{
    if (fieldState == FieldState::Quoted && record.problem.isEmpty())
        record.problem = u"a quoted field is never closed"_s;
    endCell(lastCell);
    finishRecord();
    if (plainLineSize >= 0)
        record.plainLine = QByteArrayView(buffer.constData() + kept, plainLineSize);
}

const CsvReader::Record* CsvReader::next()
{
    if (!readRecord(true))
        return nullptr;
    completeRecord();
    return &record;
}

std::optional<CsvReader::RawRecord> CsvReader::nextRecords(qsizetype most)
{
    kept = position;
    if (filled - position < most)
        readBlock();
    const char* from = buffer.constData() + position;
    qsizetype size = std::min(filled - position, most);
    while (size > 0 && from[size - 1] != '\n')
        --size;
    // A run shorter than the limit of a record holds no line too long to be one.
    if (size == 0 || size > maximumRecordLength || std::memchr(from, '"', std::size_t(size)) ||
        std::memchr(from, '\r', std::size_t(size)))
        return nextRaw();
    RawRecord run;
    run.line = linesRead + 1;
    run.bytes = QByteArrayView(from, size);
    linesRead += lineFeeds(from, size);
    position += size;
    return run;
}

std::optional<CsvReader::RawRecord> CsvReader::nextRaw()
{
    if (!readRecord(false))
        return std::nullopt;
    RawRecord raw;
    raw.line = record.line;
    if (recordWhole) {
        raw.bytes = QByteArrayView(buffer.constData() + kept, position - kept);
        return raw;
    }
    // A plain line was not split above; a line too long is no plain line.
    completeRecord();
    raw.record = &record;
    return raw;
}
