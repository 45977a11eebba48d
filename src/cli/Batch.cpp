#include "cli/Batch.h"

#include "cli/ControlEscapes.h"
#include "cli/CsvReader.h"
#include "cli/CsvWriter.h"
#include "cli/EquationCommands.h"
#include "cli/ExitStatus.h"
#include "cli/TextOutput.h"

#include <QFileDevice>
#include <QIODevice>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView equationColumn = u"equation";
constexpr QStringView japaneseEquationColumn = u"式";
constexpr QStringView messageColumn = u"message";
constexpr QStringView warningsColumn = u"warnings";
// A row's warnings in its one cell.
constexpr QStringView warningSeparator = u" / ";

// Where each column the program knows stands in the input's rows, and where the results and the
// message go in the output's. Results and message take the column of that name when the input
// already has one (a file fed back in), otherwise one added at the end.
struct Layout {
    qsizetype width = 0;
    qsizetype equation = -1;
    std::array<qsizetype, inputNames.size()> inputs{};
    QList<const ResultColumn*> resultColumns = allResultColumns();
    QList<qsizetype> results;
    qsizetype message = -1;
    qsizetype warnings = -1;
    QStringList outputHeader;
};

// The layout the header gives, or why it gives none.
std::optional<Layout> layoutOf(const QStringList& header, QString& problem)
{
    Layout layout;
    layout.width = header.size();
    layout.inputs.fill(-1);
    layout.results = QList<qsizetype>(layout.resultColumns.size(), -1);
    layout.outputHeader = header;
    const auto take = [&](qsizetype& slot, qsizetype column) {
        if (slot >= 0) {
            problem = u"the column \"%1\" appears twice"_s.arg(header[column].trimmed());
            return false;
        }
        slot = column;
        return true;
    };
    for (qsizetype column = 0; column < header.size(); ++column) {
        const QString name = header[column].trimmed();
        const auto is = [&name](QStringView known) {
            return name.compare(known, Qt::CaseInsensitive) == 0;
        };
        bool taken = true;
        if (is(equationColumn) || is(japaneseEquationColumn))
            taken = take(layout.equation, column);
        else if (is(messageColumn))
            taken = take(layout.message, column);
        else if (is(warningsColumn))
            taken = take(layout.warnings, column);
        for (std::size_t i = 0; i < inputNames.size(); ++i) {
            if (is(inputNames[i].column) || is(inputNames[i].japaneseColumn))
                taken = take(layout.inputs[i], column);
        }
        for (qsizetype i = 0; i < layout.resultColumns.size(); ++i) {
            if (is(layout.resultColumns[i]->key))
                taken = take(layout.results[i], column);
        }
        if (!taken)
            return std::nullopt;
    }
    if (layout.equation < 0) {
        problem = u"the header names no \"equation\" column"_s;
        return std::nullopt;
    }
    const auto added = [&layout](qsizetype& slot, QStringView name) {
        if (slot < 0) {
            slot = layout.outputHeader.size();
            layout.outputHeader.append(name.toString());
        }
    };
    for (qsizetype i = 0; i < layout.resultColumns.size(); ++i)
        added(layout.results[i], layout.resultColumns[i]->key);
    added(layout.message, messageColumn);
    added(layout.warnings, warningsColumn);
    return layout;
}

// What the row comes to: its results, or the message of a row that is not computed. cellsFit is
// false when a cell of the row cannot be written in the output encoding.
Outcome outcomeOf(const Layout& layout, const CsvReader::Record& record, bool cellsFit,
                  TextEncoding outputEncoding)
{
    const auto refused = [&record](const QString& problem) {
        return Outcome::failed(Outcome::Failure::Request,
                               u"line %1: %2"_s.arg(record.line).arg(problem));
    };
    if (!record.problem.isEmpty())
        return refused(record.problem);
    if (record.fields.size() != layout.width)
        return refused(
            u"%1 fields where the header has %2"_s.arg(record.fields.size()).arg(layout.width));
    if (!cellsFit)
        return refused(
            u"a cell holds a character that %1 has no code for"_s.arg(labelOf(outputEncoding)));
    // A row of empty cells, as spreadsheets save below the data, asks for nothing.
    if (std::ranges::all_of(record.fields, &QString::isEmpty))
        return {};
    const QString name = record.fields[layout.equation].trimmed();
    if (name.isEmpty())
        return Outcome::failed(Outcome::Failure::Request, u"no equation given"_s);
    const EquationCommand* equation = equationCommandNamed(name.toLower());
    if (!equation)
        return Outcome::failed(Outcome::Failure::Request, u"unknown equation \"%1\""_s.arg(name));
    Patient patient;
    for (std::size_t i = 0; i < inputNames.size(); ++i) {
        if (layout.inputs[i] >= 0)
            patient.set(inputNames[i].input, record.fields[layout.inputs[i]]);
    }
    return equation->calculate(patient);
}

// The cells of the output, in its encoding: those read as they were read where the encodings are
// the same, otherwise encoded again from their text.
class OutputCells {
public:
    OutputCells(CsvWriter& writer, TextEncoding inputEncoding, TextEncoding outputEncoding)
        : writer(writer)
        , sameEncoding(inputEncoding == outputEncoding)
    {
    }

    // The record's cells for the output, widened to width; those beyond width come after all the
    // columns.
    QList<QByteArray> of(const CsvReader::Record& record, qsizetype width, qsizetype outputWidth,
                         bool& fit)
    {
        QList<QByteArray> cells(outputWidth);
        for (qsizetype i = 0; i < record.fields.size(); ++i) {
            QByteArray cell = sameEncoding ? record.bytes[i] : writer.encode(record.fields[i], fit);
            if (i < width)
                cells[i] = std::move(cell);
            else
                cells.append(std::move(cell));
        }
        return cells;
    }

    QByteArray text(const QString& ours)
    {
        // The program's own texts: a character of the user's in a message that the output
        // encoding cannot hold is no reason to refuse the row.
        bool complete = true;
        return writer.encode(ours, complete);
    }

private:
    CsvWriter& writer;
    bool sameEncoding;
};

} // namespace

int runBatch(QIODevice& input, QIODevice& output, QIODevice& errors, TextEncoding inputEncoding,
             TextEncoding outputEncoding, bool strict)
{
    const auto trouble = [&errors](const QString& problem) {
        writeMessage(errors, u"clcr: "_s + problem);
        return exitStatus::trouble;
    };
    for (const TextEncoding encoding : {inputEncoding, outputEncoding}) {
        if (!TextCodec::isAvailable(encoding))
            return trouble(
                u"this system cannot convert %1: its C library's iconv has no CP932"_s.arg(
                    labelOf(encoding)));
    }
    CsvReader reader(input, inputEncoding);
    const std::optional<CsvReader::Record> header = reader.next();
    if (!header)
        return trouble(u"the input is empty: its first line must name the columns"_s);
    if (!header->problem.isEmpty())
        return trouble(u"line %1: %2"_s.arg(header->line).arg(header->problem));
    QString problem;
    const std::optional<Layout> layout = layoutOf(header->fields, problem);
    if (!layout)
        return trouble(u"line %1: %2"_s.arg(header->line).arg(problem));

    CsvWriter writer(output, outputEncoding,
                     reader.startedWithByteOrderMark() && outputEncoding == TextEncoding::Utf8,
                     reader.firstLineEnd());
    OutputCells outputCells(writer, inputEncoding, outputEncoding);
    const auto cannotWrite = [&] {
        return trouble(u"cannot write the output: "_s + output.errorString());
    };
    bool headerFits = true;
    QList<QByteArray> headerCells =
        outputCells.of(*header, layout->width, layout->outputHeader.size(), headerFits);
    if (!headerFits)
        return trouble(
            u"line %1: a column name holds a character that %2 has no code for"_s.arg(header->line)
                .arg(labelOf(outputEncoding)));
    for (qsizetype column = layout->width; column < layout->outputHeader.size(); ++column)
        headerCells[column] = outputCells.text(layout->outputHeader[column]);
    if (!writer.write(headerCells))
        return cannotWrite();

    qint64 rowCount = 0;
    qint64 rowsWithMessage = 0;
    qint64 rowsWithWarnings = 0;
    while (const std::optional<CsvReader::Record> record = reader.next()) {
        bool cellsFit = true;
        QList<QByteArray> cells =
            outputCells.of(*record, layout->width, layout->outputHeader.size(), cellsFit);
        // Results of an earlier run never stand beside this run's message.
        for (const qsizetype column : layout->results)
            cells[column].clear();
        cells[layout->warnings].clear();
        const Outcome outcome = outcomeOf(*layout, *record, cellsFit, outputEncoding);
        for (const ResultText& result : outcome.results)
            cells[layout->results[layout->resultColumns.indexOf(result.column)]] =
                outputCells.text(result.text);
        cells[layout->message] = outputCells.text(withControlsEscaped(outcome.message));
        cells[layout->warnings] = outputCells.text(outcome.warnings.join(warningSeparator));
        if (!writer.write(cells))
            return cannotWrite();
        ++rowCount;
        if (!outcome.message.isEmpty())
            ++rowsWithMessage;
        if (!outcome.warnings.isEmpty())
            ++rowsWithWarnings;
    }
    if (const auto* file = qobject_cast<const QFileDevice*>(&input);
        file && file->error() != QFileDevice::NoError)
        return trouble(u"cannot read the input: "_s + file->errorString());
    if (!writer.flush())
        return cannotWrite();
    if (rowsWithMessage > 0)
        writeLine(errors,
                  u"clcr: %1 of %2 rows have a message"_s.arg(rowsWithMessage).arg(rowCount));
    if (rowsWithWarnings > 0)
        writeLine(errors,
                  u"clcr: %1 of %2 rows have a warning"_s.arg(rowsWithWarnings).arg(rowCount));
    if (rowsWithMessage > 0)
        return exitStatus::checkFailed;
    return strict && rowsWithWarnings > 0 ? exitStatus::warned : exitStatus::computed;
}
