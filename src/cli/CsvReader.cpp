#include "cli/CsvReader.h"

#include <QIODevice>

using namespace Qt::StringLiterals;

namespace {

// Each line is decoded on its own (a line end is never part of a character in UTF-8 or
// Shift_JIS), so a character cut off at the end of a line is an error there, not the start of the
// next line.
constexpr auto decoderFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

constexpr qint64 chunkLength = 64 * 1024;

enum class FieldState { Start, Unquoted, Quoted, QuoteInQuoted };

// A carriage return belongs inside quotes or before a line feed. One elsewhere is most often the
// line end of a file saved with CR alone, which would otherwise read as one endless header line.
void strayCarriageReturn(CsvReader::Record& record)
{
    if (record.problem.isEmpty())
        record.problem = u"a carriage return outside quotes: save the file with CRLF or LF line "
                         "ends"_s;
}

} // namespace

CsvReader::CsvReader(QIODevice& device, const char* encoding)
    : device(device)
    , encoding(encoding)
    , decoder(encoding, decoderFlags)
{
}

std::optional<CsvReader::PhysicalLine> CsvReader::readLine()
{
    PhysicalLine line;
    bool readAny = false;
    for (;;) {
        const QByteArray chunk = device.readLine(chunkLength);
        if (chunk.isEmpty())
            break;
        readAny = true;
        if (!line.tooLong) {
            line.text += chunk;
            if (line.text.size() > maximumRecordLength) {
                line.tooLong = true;
                line.text.clear();
            }
        }
        if (chunk.endsWith('\n')) {
            line.end = line.text.endsWith("\r\n") ? "\r\n" : "\n";
            line.text.chop(line.text.isEmpty() ? 0 : line.end.size());
            break;
        }
    }
    if (!readAny)
        return std::nullopt;
    if (++linesRead == 1) {
        if (line.text.startsWith("\xEF\xBB\xBF") && QByteArrayView(encoding) == "UTF-8") {
            byteOrderMark = true;
            line.text.remove(0, 3);
        }
        if (!line.end.isEmpty())
            lineEndOfFirstLine = line.end;
    }
    return line;
}

QString CsvReader::decode(const QByteArray& bytes, QString& problem)
{
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        if (problem.isEmpty())
            problem = u"not valid %1 text"_s.arg(QString::fromLatin1(encoding));
        // The decoder keeps its error; the next line starts with one that has none.
        decoder = QStringDecoder(encoding, decoderFlags);
    }
    return text;
}

std::optional<CsvReader::Record> CsvReader::next()
{
    Record record;
    QString field;
    FieldState state = FieldState::Start;
    qsizetype length = 0;
    bool started = false;
    while (const auto line = readLine()) {
        if (!started) {
            // Nothing at all between two records is no record.
            if (line->text.isEmpty() && !line->tooLong)
                continue;
            started = true;
            record.line = linesRead;
        }
        if (line->tooLong) {
            record.problem = u"longer than %1 bytes"_s.arg(maximumRecordLength);
            record.fields.append(field);
            return record;
        }
        const QString text = decode(line->text, record.problem);
        for (const QChar c : text) {
            switch (state) {
            case FieldState::Start:
                if (c == u'\r') {
                    strayCarriageReturn(record);
                    field.append(c);
                    state = FieldState::Unquoted;
                } else if (c == u'"') {
                    state = FieldState::Quoted;
                } else if (c == u',') {
                    record.fields.append(QString());
                } else {
                    field.append(c);
                    state = FieldState::Unquoted;
                }
                break;
            case FieldState::Unquoted:
                if (c == u',') {
                    record.fields.append(field);
                    field.clear();
                    state = FieldState::Start;
                } else {
                    if (c == u'\r')
                        strayCarriageReturn(record);
                    field.append(c);
                }
                break;
            case FieldState::Quoted:
                if (c == u'"')
                    state = FieldState::QuoteInQuoted;
                else
                    field.append(c);
                break;
            case FieldState::QuoteInQuoted:
                if (c == u'"') {
                    field.append(c);
                    state = FieldState::Quoted;
                } else if (c == u',') {
                    record.fields.append(field);
                    field.clear();
                    state = FieldState::Start;
                } else {
                    if (record.problem.isEmpty())
                        record.problem = u"text after the closing quote of a field"_s;
                    field.append(c);
                    state = FieldState::Unquoted;
                }
                break;
            }
        }
        length += text.size();
        if (state != FieldState::Quoted || line->end.isEmpty())
            break;
        if (length > maximumRecordLength) {
            record.problem =
                u"longer than %1 bytes: is a quote never closed?"_s.arg(maximumRecordLength);
            break;
        }
        // The line break belongs to the quoted field, as the file has it.
        field.append(QLatin1StringView(line->end));
        length += line->end.size();
    }
    if (!started)
        return std::nullopt;
    if (state == FieldState::Quoted && record.problem.isEmpty())
        record.problem = u"a quoted field is never closed"_s;
    record.fields.append(field);
    return record;
}
