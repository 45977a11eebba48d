#include "cli/Batch.h"

#include "cli/BatchFiles.h"
#include "cli/BatchParts.h"
#include "cli/CsvWriter.h"
#include "cli/ExitStatus.h"
#include "cli/RecordWriter.h"
#include "cli/TextOutput.h"
#include "core/CsvReader.h"

#include <QFileDevice>
#include <QIODevice>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The input the parts in flight hold at most, all threads together: little memory, and a run
// stopped by its first failed write has read little more than it wrote.
constexpr qsizetype inputInFlight = 128 * 1024;
// The input a part holds at least before it is handed on: enough rows that handing it on costs
// little beside them.
constexpr qsizetype smallestPart = 4 * 1024;

// Reads the part's records again, as lines of the file, and writes each with what it comes to;
// false once a write failed.
bool writePart(BatchPart& part, RecordWriter& records, TextEncoding inputEncoding)
{
    CsvReader reader(part.input, inputEncoding, part.linesBefore);
    while (const CsvReader::Record* record = reader.next()) {
        if (!records.write(*record, part.counts))
            return false;
    }
    return true;
}

} // namespace

int runBatch(QIODevice& input, QIODevice& output, QIODevice& errors, TextEncoding inputEncoding,
             TextEncoding outputEncoding, const BatchOptions& options)
{
    const auto trouble = [&errors](const QString& problem) {
        writeMessage(errors, u"clcr: "_s + problem);
        return exitStatus::trouble;
    };
    CsvReader reader(input, inputEncoding);
    // A read that failed ends the input as its end does; it must not pass for that end.
    const auto readFailed = [&input] {
        const auto* file = qobject_cast<const QFileDevice*>(&input);
        return file && file->error() != QFileDevice::NoError;
    };
    const auto cannotRead = [&] {
        return trouble(u"cannot read the input: "_s + input.errorString());
    };
    const CsvReader::Record* header = reader.next();
    if (!header && readFailed())
        return cannotRead();
    if (!header)
        return trouble(u"the input is empty: its first line must name the columns"_s);
    if (!header->problem.isEmpty())
        return trouble(u"line %1: %2"_s.arg(header->line).arg(header->problem));
    QStringList headerNames;
    for (std::size_t i = 0; i < header->cells.size(); ++i)
        headerNames.append(header->text(i));
    QString problem;
    const std::optional<BatchLayout> layout = batchLayout(headerNames, problem);
    if (!layout)
        return trouble(u"line %1: %2"_s.arg(header->line).arg(problem));

    const QByteArray lineEnd = reader.firstLineEnd();
    const bool toTerminal = isTerminal(output);
    CsvWriter writer(output, outputEncoding,
                     reader.startedWithByteOrderMark() && outputEncoding == TextEncoding::Utf8,
                     lineEnd);
    RecordWriter records(writer, *layout, inputEncoding, outputEncoding, toTerminal);
    const auto cannotWrite = [&] {
        return trouble(u"cannot write the output: "_s + output.errorString());
    };
    bool headerWritten = false;
    if (const qsizetype unwritable = records.writeHeader(*header, headerWritten); unwritable >= 0)
        return trouble(
            u"line %1: %2"_s.arg(header->line).arg(records.unwritableHeaderMessage(unwritable)));
    if (!headerWritten)
        return cannotWrite();

    RowCounts counts;
    if (options.jobs <= 1) {
        while (const CsvReader::Record* record = reader.next()) {
            if (!records.write(*record, counts))
                return cannotWrite();
        }
    } else {
        // The records are found here and computed in parts by the threads, each part read again
        // from its bytes; a record whose bytes were not all kept is written here, in its place.
        const auto makeWork = [&] {
            auto gathering = std::make_shared<CsvWriter>(outputEncoding, lineEnd);
            auto partRecords = std::make_shared<RecordWriter>(*gathering, *layout, inputEncoding,
                                                              outputEncoding, toTerminal);
            return BatchParts::Work([gathering, partRecords, inputEncoding](BatchPart& part) {
                // Room for the output at once, as the rows of a file most often make it.
                gathering->reserve(4 * part.input.size() + 4096);
                writePart(part, *partRecords, inputEncoding);
                part.input = {};
                part.output = gathering->takeGathered();
            });
        };
        const auto written = [&](BatchPart& part) {
            counts += part.counts;
            return writer.writeWritten(part.output);
        };
        const qsizetype partLength = std::max(
            smallestPart, inputInFlight / qsizetype(BatchParts::inFlightFor(options.jobs)));
        // Started with the first part that is not the last: a small file takes no thread.
        std::optional<BatchParts> parts;
        BatchPart part;
        part.linesBefore = reader.linesSoFar();
        // The file's last line that the part holds.
        qint64 lastLine = part.linesBefore;
        const auto handOn = [&] {
            bool handed = true;
            if (!part.input.isEmpty()) {
                if (!parts)
                    parts.emplace(options.jobs, makeWork, written);
                handed = parts->add(std::move(part));
            }
            part = BatchPart();
            part.linesBefore = lastLine = reader.linesSoFar();
            return handed;
        };
        while (const std::optional<CsvReader::RawRecord> raw =
                   reader.nextRecords(partLength - part.input.size())) {
            if (raw->record) {
                if (!handOn() || (parts && !parts->finish()) ||
                    !records.write(*raw->record, counts))
                    return cannotWrite();
                continue;
            }
            // The lines with nothing before the record, which the part's reader skips as well.
            part.input.append(qsizetype(raw->line - 1 - lastLine), '\n');
            part.input.append(raw->bytes);
            lastLine = reader.linesSoFar();
            if (part.input.size() >= partLength && !handOn())
                return cannotWrite();
        }
        bool allWritten = true;
        if (parts) {
            allWritten = handOn() && parts->finish();
        } else {
            allWritten = writePart(part, records, inputEncoding);
            counts += part.counts;
        }
        if (!allWritten)
            return cannotWrite();
    }
    if (readFailed())
        return cannotRead();
    if (!writer.flush())
        return cannotWrite();
    if (counts.withMessage > 0)
        writeLine(errors,
                  u"clcr: %1 of %2 rows have a message"_s.arg(counts.withMessage).arg(counts.rows));
    if (counts.withWarnings > 0)
        writeLine(
            errors,
            u"clcr: %1 of %2 rows have a warning"_s.arg(counts.withWarnings).arg(counts.rows));
    if (counts.withMessage > 0)
        return exitStatus::checkFailed;
    return options.strict && counts.withWarnings > 0 ? exitStatus::warned : exitStatus::computed;
}
