#include "cli/Batch.h"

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
constexpr QStringView messageColumn = u"message";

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
        if (is(equationColumn))
            taken = take(layout.equation, column);
        else if (is(messageColumn))
            taken = take(layout.message, column);
        for (std::size_t i = 0; i < inputNames.size(); ++i) {
            if (is(inputNames[i].column))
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
    return layout;
}

// The row's results and message put into its output fields; the message, empty on success.
QString calculateRow(const Layout& layout, const CsvReader::Record& record, QStringList& fields)
{
    if (!record.problem.isEmpty())
        return u"line %1: %2"_s.arg(record.line).arg(record.problem);
    if (record.fields.size() != layout.width)
        return u"line %1: %2 fields where the header has %3"_s.arg(record.line)
            .arg(record.fields.size())
            .arg(layout.width);
    // A row of empty cells, as spreadsheets save below the data, asks for nothing.
    if (std::ranges::all_of(record.fields, &QString::isEmpty))
        return {};
    const QString name = record.fields[layout.equation].trimmed();
    if (name.isEmpty())
        return u"no equation given"_s;
    const EquationCommand* equation = equationCommandNamed(name.toLower());
    if (!equation)
        return u"unknown equation \"%1\""_s.arg(name);
    Patient patient;
    for (std::size_t i = 0; i < inputNames.size(); ++i) {
        if (layout.inputs[i] >= 0)
            patient.set(inputNames[i].input, record.fields[layout.inputs[i]]);
    }
    const Outcome outcome = equation->calculate(patient);
    for (const ResultText& result : outcome.results)
        fields[layout.results[layout.resultColumns.indexOf(result.column)]] = result.text;
    return outcome.message;
}

} // namespace

int runBatch(QIODevice& input, QIODevice& output, QIODevice& errors, const BatchEncoding& encoding)
{
    const auto trouble = [&errors](const QString& problem) {
        writeLine(errors, u"clcr: "_s + problem);
        return exitStatus::trouble;
    };
    CsvReader reader(input, encoding.converter);
    const std::optional<CsvReader::Record> header = reader.next();
    if (!header)
        return trouble(u"the input is empty: its first line must name the columns"_s);
    if (!header->problem.isEmpty())
        return trouble(u"line %1: %2"_s.arg(header->line).arg(header->problem));
    QString problem;
    const std::optional<Layout> layout = layoutOf(header->fields, problem);
    if (!layout)
        return trouble(u"line %1: %2"_s.arg(header->line).arg(problem));

    CsvWriter writer(output, encoding.converter, reader.startedWithByteOrderMark(),
                     reader.firstLineEnd());
    writer.write(layout->outputHeader);
    qint64 rows = 0;
    qint64 rowsWithMessage = 0;
    while (const std::optional<CsvReader::Record> record = reader.next()) {
        QStringList fields = record->fields;
        fields.resize(layout->width);
        fields.resize(layout->outputHeader.size());
        // Results of an earlier run never stand beside this run's message.
        for (const qsizetype column : layout->results)
            fields[column].clear();
        const QString message = calculateRow(*layout, *record, fields);
        fields[layout->message] = message;
        writer.write(fields);
        ++rows;
        if (!message.isEmpty())
            ++rowsWithMessage;
    }
    if (const auto* file = qobject_cast<const QFileDevice*>(&input);
        file && file->error() != QFileDevice::NoError)
        return trouble(u"cannot read the input: "_s + file->errorString());
    if (!writer.flush())
        return trouble(u"cannot write the output: "_s + output.errorString());
    if (rowsWithMessage > 0) {
        writeLine(errors, u"clcr: %1 of %2 rows have a message"_s.arg(rowsWithMessage).arg(rows));
        return exitStatus::checkFailed;
    }
    return exitStatus::computed;
}
