#include "cli/Batch.h"

#include "cli/ControlEscapes.h"
#include "cli/CsvWriter.h"
#include "cli/EquationCommands.h"
#include "cli/ExitStatus.h"
#include "cli/TextOutput.h"
#include "cli/UpperVectorRegisters.h"
#include "core/AsciiText.h"
#include "core/CsvReader.h"

#include "core/StringFormat.h"

#include <QFileDevice>
#include <QIODevice>
#include <QVarLengthArray>
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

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
    // The figures, each in its result column, in the order of the columns.
    QList<const FigureRow*> figures = resultColumns();
    QList<qsizetype> results;
    // Where each figure stands among them, by its number; -1 for a figure no command gives.
    QList<qsizetype> placeOfFigure;
    qsizetype message = -1;
    qsizetype warnings = -1;
    QStringList outputHeader;
    // The input's own columns that the results and the warnings are written into (a file fed
    // back in), which a row's cells must leave empty for them.
    QList<qsizetype> inputColumnsWritten;
};

// The layout the header gives, or why it gives none.
std::optional<Layout> layoutOf(const QStringList& header, QString& problem)
{
    Layout layout;
    layout.width = header.size();
    layout.inputs.fill(-1);
    layout.results = QList<qsizetype>(layout.figures.size(), -1);
    for (qsizetype i = 0; i < layout.figures.size(); ++i) {
        const auto figure = qsizetype(layout.figures[i]->figure);
        if (layout.placeOfFigure.size() <= figure)
            layout.placeOfFigure.resize(figure + 1, -1);
        layout.placeOfFigure[figure] = i;
    }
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
        for (qsizetype i = 0; i < layout.figures.size(); ++i) {
            if (is(layout.figures[i]->key))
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
    for (qsizetype i = 0; i < layout.figures.size(); ++i)
        added(layout.results[i], layout.figures[i]->key);
    added(layout.message, messageColumn);
    added(layout.warnings, warningsColumn);
    for (const qsizetype column : layout.results + QList<qsizetype>{layout.warnings}) {
        if (column < layout.width)
            layout.inputColumnsWritten.append(column);
    }
    return layout;
}

// The text of a cell in UTF-8, written into text so that it keeps its room: ASCII as it is.
void decodeInto(QString& text, QByteArrayView utf8, bool ascii)
{
    if (!ascii) {
        text = QString::fromUtf8(utf8);
        return;
    }
    // Resized only when the size changes: Qt gives an empty text no room of its own, so that
    // resizing one would make a new one every time.
    if (text.size() != utf8.size())
        text.resize(utf8.size());
    if (!utf8.isEmpty())
        std::transform(utf8.begin(), utf8.end(), text.data(),
                       [](char c) { return QChar(char16_t(c)); });
}

// The command a row names, in any case: the one the name lowered by QString::toLower names. A
// name as the commands spell it is found at once; any other ASCII name is compared without the
// case of A to Z, which is all that lowering changes there; any other name is lowered in full
// (the Kelvin sign, for one, lowers to k).
const EquationCommand* commandNamed(QStringView name)
{
    if (const EquationCommand* command = equationCommandNamed(name))
        return command;
    if (!isAsciiText(name))
        return equationCommandNamed(name.toString().toLower());
    const std::span<const EquationCommand* const> commands = equationCommands();
    const auto named = std::ranges::find_if(commands, [name](const EquationCommand* command) {
        return equalIgnoringCase(name, command->command);
    });
    return named == commands.end() ? nullptr : *named;
}

// The rows of one file, computed one at a time by the equations' own commands: each row's cells
// read in place, and the inputs its command takes into the command's own patient, which keeps its
// texts' room from row to row.
class RowCalculation {
public:
    explicit RowCalculation(const Layout& layout)
        : layout(layout)
        , patients(equationCommands().size())
        , decodedFrom(equationCommands().size())
    {
    }

    // What the row comes to: its results, or the message of a row that is not computed. cellsFit
    // is false when a cell of the row cannot be written in the output encoding.
    Outcome calculate(const CsvReader::Record& record, bool cellsFit, TextEncoding outputEncoding)
    {
        const auto refused = [&record](const QString& problem) {
            return Outcome::failed(Outcome::Failure::Request,
                                   u"line %1: %2"_s.arg(record.line).arg(problem));
        };
        if (!record.problem.isEmpty())
            return refused(record.problem);
        if (qsizetype(record.cells.size()) != layout.width)
            return refused(
                u"%1 fields where the header has %2"_s.arg(record.cells.size()).arg(layout.width));
        if (!cellsFit)
            return refused(
                u"a cell holds a character that %1 has no code for"_s.arg(labelOf(outputEncoding)));
        // A row of empty cells, as spreadsheets save below the data, asks for nothing.
        if (std::ranges::all_of(record.cells, &QByteArrayView::isEmpty))
            return {};
        const auto equationCell = std::size_t(layout.equation);
        decodeInto(equationText, record.utf8Cells[equationCell], record.isAsciiCell(equationCell));
        const QStringView name = QStringView(equationText).trimmed();
        if (name.isEmpty())
            return Outcome::failed(Outcome::Failure::Request, u"no equation given"_s);
        const EquationCommand* equation = commandNamed(name);
        if (!equation)
            return Outcome::failed(Outcome::Failure::Request,
                                   u"unknown equation \"%1\""_s.arg(name));
        const auto command = std::size_t(std::ranges::find(equationCommands(), equation) -
                                         equationCommands().begin());
        for (const CommandInput& input : equation->inputs) {
            if (const qsizetype column = layout.inputs[std::size_t(input.input)]; column >= 0)
                give(command, input.input, record.utf8Cells[std::size_t(column)],
                     record.isAsciiCell(std::size_t(column)));
        }
        clearUpperVectorRegisters();
        return equation->calculate(patients[command], Detail::Figures);
    }

private:
    // The cell's text into the command's patient. A text that is not ASCII is decoded only when
    // its bytes are not those it was decoded from before, as in a column of sexes in Japanese.
    void give(std::size_t command, Input input, QByteArrayView utf8, bool ascii)
    {
        QString& text = patients[command].given(input);
        std::string& from = decodedFrom[command][std::size_t(input)];
        if (ascii) {
            decodeInto(text, utf8, true);
            from.clear();
        } else if (QByteArrayView(from) != utf8) {
            text = QString::fromUtf8(utf8);
            from.assign(utf8.data(), std::size_t(utf8.size()));
        }
    }

    const Layout& layout;
    QString equationText;
    std::vector<Patient> patients;
    // For each patient's input, the bytes its text was last decoded from, when not ASCII.
    std::vector<std::array<std::string, inputNames.size()>> decodedFrom;
};

// The cells of the output, in its encoding: those read as they were read where the encodings are
// the same, otherwise encoded again from their text; and the program's own texts.
class OutputCells {
public:
    OutputCells(CsvWriter& writer, TextEncoding inputEncoding, TextEncoding outputEncoding,
                const Layout& layout)
        : writer(writer)
        , sameEncoding(inputEncoding == outputEncoding)
        , layout(layout)
        , keepsItsColumns(layout.inputColumnsWritten.isEmpty() && layout.message >= layout.width)
    {
    }

    // The record's cells for the output, widened to the output's width; those beyond the input's
    // come after all the columns. They stand until the next call.
    std::span<QByteArrayView> of(const CsvReader::Record& record, bool& fit)
    {
        const std::size_t count = record.cells.size();
        const auto width = std::size_t(layout.width);
        cells.assign(std::size_t(layout.outputHeader.size()), QByteArrayView());
        placed.clear();
        ourTexts.clear();
        // A line of the input that needs no quotes is written as it was read, its cells all in
        // their places when the program writes into none of them.
        line =
            sameEncoding && keepsItsColumns && count == width ? record.plainLine : QByteArrayView();
        if (!line.isEmpty())
            return cells;
        if (!sameEncoding) {
            encoded.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                encoded[i] = writer.encode(record.text(i), fit);
        }
        for (std::size_t i = 0; i < count; ++i) {
            const QByteArrayView cell = sameEncoding ? record.cells[i] : QByteArrayView(encoded[i]);
            if (i < width)
                cells[i] = cell;
            else
                cells.push_back(cell);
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

    // Puts a text of the program's own into the column, as of() gave it, once written.
    void place(qsizetype column, QByteArrayView bytes)
    {
        placed.append({column, qsizetype(ourTexts.size()), bytes.size()});
        ourTexts.append(bytes.data(), std::size_t(bytes.size()));
    }
    void place(qsizetype column, const QString& ours) { place(column, QByteArrayView(text(ours))); }
    void placeNumber(qsizetype column, double value, NumberPattern pattern)
    {
        const auto start = qsizetype(ourTexts.size());
        appendFormatted(ourTexts, value, pattern);
        placed.append({column, start, qsizetype(ourTexts.size()) - start});
    }

    // Writes the cells with the texts placed since of().
    bool write()
    {
        for (const Placed& text : placed)
            cells[std::size_t(text.column)] =
                QByteArrayView(ourTexts.data() + text.start, text.size);
        if (line.isEmpty())
            return writer.write(cells);
        return writer.write(line, std::span(cells).subspan(std::size_t(layout.width)));
    }

private:
    struct Placed {
        qsizetype column;
        qsizetype start;
        qsizetype size;
    };
    CsvWriter& writer;
    bool sameEncoding;
    const Layout& layout;
    // The results, the message and the warnings are columns of their own, after the input's.
    bool keepsItsColumns;
    std::vector<QByteArrayView> cells;
    QByteArrayView line;
    std::vector<QByteArray> encoded;
    std::string ourTexts;
    QVarLengthArray<Placed, 32> placed;
};

// The figure's text in the output: a number is ASCII in both encodings.
void placeResult(OutputCells& outputCells, qsizetype column, const FigureValue& value)
{
    if (!value.word.isEmpty())
        outputCells.place(column, value.word.toString());
    else
        outputCells.placeNumber(column, value.number, value.row->pattern);
}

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
    const CsvReader::Record* header = reader.next();
    if (!header)
        return trouble(u"the input is empty: its first line must name the columns"_s);
    if (!header->problem.isEmpty())
        return trouble(u"line %1: %2"_s.arg(header->line).arg(header->problem));
    QStringList headerNames;
    for (std::size_t i = 0; i < header->cells.size(); ++i)
        headerNames.append(header->text(i));
    QString problem;
    const std::optional<Layout> layout = layoutOf(headerNames, problem);
    if (!layout)
        return trouble(u"line %1: %2"_s.arg(header->line).arg(problem));

    CsvWriter writer(output, outputEncoding,
                     reader.startedWithByteOrderMark() && outputEncoding == TextEncoding::Utf8,
                     reader.firstLineEnd());
    OutputCells outputCells(writer, inputEncoding, outputEncoding, *layout);
    const auto cannotWrite = [&] {
        return trouble(u"cannot write the output: "_s + output.errorString());
    };
    bool headerFits = true;
    outputCells.of(*header, headerFits);
    if (!headerFits)
        return trouble(
            u"line %1: a column name holds a character that %2 has no code for"_s.arg(header->line)
                .arg(labelOf(outputEncoding)));
    for (qsizetype column = layout->width; column < layout->outputHeader.size(); ++column)
        outputCells.place(column, layout->outputHeader[column]);
    if (!outputCells.write())
        return cannotWrite();

    RowCalculation rows(*layout);
    qint64 rowCount = 0;
    qint64 rowsWithMessage = 0;
    qint64 rowsWithWarnings = 0;
    while (const CsvReader::Record* record = reader.next()) {
        bool cellsFit = true;
        const std::span<QByteArrayView> cells = outputCells.of(*record, cellsFit);
        // Results of an earlier run never stand beside this run's message.
        for (const qsizetype column : layout->inputColumnsWritten)
            cells[std::size_t(column)] = {};
        const Outcome outcome = rows.calculate(*record, cellsFit, outputEncoding);
        for (const FigureValue& figure : outcome.result.figures)
            placeResult(outputCells,
                        layout->results[layout->placeOfFigure[qsizetype(figure.figure())]], figure);
        if (!outcome.message.isEmpty())
            outputCells.place(layout->message, withControlsEscaped(outcome.message));
        else
            cells[std::size_t(layout->message)] = {};
        const QStringList& warnings = outcome.result.warnings;
        if (!warnings.isEmpty())
            outputCells.place(layout->warnings, warnings.join(warningSeparator));
        if (!outputCells.write())
            return cannotWrite();
        ++rowCount;
        if (!outcome.message.isEmpty())
            ++rowsWithMessage;
        if (!warnings.isEmpty())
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
