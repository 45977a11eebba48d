#include "cli/Batch.h"

#include "cli/BatchFiles.h"
#include "cli/ControlEscapes.h"
#include "cli/CsvWriter.h"
#include "cli/EquationCommands.h"
#include "cli/ExitStatus.h"
#include "cli/TextOutput.h"
#include "cli/UpperVectorRegisters.h"
#include "core/AsciiText.h"
#include "core/CsvReader.h"
#include "core/Utf8Text.h"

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

// Why a row is not computed when a text of its column cannot be written in the output encoding.
// The column by its name; by its place as well where no name or another column's names it.
QString unwritableMessage(TextEncoding encoding, const QStringList& header, qsizetype column)
{
    const QString name = header[column].trimmed();
    const bool ownName =
        !name.isEmpty() && std::ranges::count_if(header, [&](const QString& other) {
                               return other.trimmed() == name;
                           }) == 1;
    const QString named = ownName ? name : u"%1（%2列目）"_s.arg(name).arg(column + 1);
    return u"%1で表せない文字があります：列 %2"_s.arg(labelOf(encoding), named);
}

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
        text = utf8Text(utf8);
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

    // What the row comes to: its results, or the message of a row that is not computed.
    // unwritable is the first of its columns with a character the output encoding cannot write
    // exactly, -1 when there is none.
    Outcome calculate(const CsvReader::Record& record, qsizetype unwritable,
                      TextEncoding outputEncoding)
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
        if (unwritable >= 0)
            return Outcome::failed(
                Outcome::Failure::Request,
                unwritableMessage(outputEncoding, layout.outputHeader, unwritable));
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
            text = utf8Text(utf8);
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
    // toTerminal: the output is a terminal, where a cell's control characters are shown as
    // escapes, as messages show them, rather than written as the commands they would be there.
    OutputCells(CsvWriter& writer, TextEncoding inputEncoding, TextEncoding outputEncoding,
                const Layout& layout, bool toTerminal)
        : writer(writer)
        , outputEncoding(outputEncoding)
        , sameEncoding(inputEncoding == outputEncoding)
        , toTerminal(toTerminal)
        , layout(layout)
        , keepsItsColumns(layout.inputColumnsWritten.isEmpty() && layout.message >= layout.width)
        , overwritten(std::size_t(layout.width), false)
    {
        for (const qsizetype column :
             layout.inputColumnsWritten + QList<qsizetype>{layout.message}) {
            if (column < layout.width)
                overwritten[std::size_t(column)] = true;
        }
    }

    // The record's cells for the output, widened to the output's width; those beyond the input's
    // come after all the columns. They stand until the next call. unwritable is set to the first
    // cell that holds a character the output encoding cannot write exactly, whose characters are
    // then written as escapes; it is left as it is where there is none.
    std::span<QByteArrayView> of(const CsvReader::Record& record, qsizetype& unwritable)
    {
        const std::size_t count = record.cells.size();
        const auto width = std::size_t(layout.width);
        cells.assign(std::size_t(layout.outputHeader.size()), QByteArrayView());
        placed.clear();
        ourTexts.clear();
        // A line of the input that needs no quotes is written as it was read, its cells all in
        // their places when the program writes into none of them.
        line = sameEncoding && keepsItsColumns && count == width && !toTerminal ? record.plainLine
                                                                                : QByteArrayView();
        if (!line.isEmpty())
            return cells;
        if (!sameEncoding) {
            encoded.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                bool fits = true;
                encoded[i] = writer.encode(record.text(i), fits);
                if (!fits) {
                    encoded[i] = withEscapesWhereUnwritable(record.text(i));
                    // A cell the row's own texts take the place of is never written.
                    if (unwritable < 0 && !(i < overwritten.size() && overwritten[i]))
                        unwritable = qsizetype(i);
                }
            }
        }
        if (toTerminal)
            shown.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            QByteArrayView cell = sameEncoding ? record.cells[i] : QByteArrayView(encoded[i]);
            if (toTerminal) {
                shown[i] = withControlsEscaped(cell, outputEncoding);
                cell = shown[i];
            }
            if (i < width)
                cells[i] = cell;
            else
                cells.push_back(cell);
        }
        return cells;
    }

    // A text of the program's own in the output encoding, as Shift_JIS spells it there; fits is
    // set to false when a character of it cannot be written exactly, which is then an escape.
    QByteArray text(const QString& ours, bool& fits)
    {
        const QString spelled = spelledForOutput(ours);
        bool complete = true;
        QByteArray bytes = writer.encode(spelled, complete);
        if (complete)
            return bytes;
        fits = false;
        return withEscapesWhereUnwritable(spelled);
    }

    // Puts a text of the program's own into the column, as of() gave it, once written.
    void place(qsizetype column, QByteArrayView bytes)
    {
        placed.append({column, qsizetype(ourTexts.size()), bytes.size()});
        ourTexts.append(bytes.data(), std::size_t(bytes.size()));
    }
    // The program's own text, which it always writes exactly: a name of a column or a figure.
    void place(qsizetype column, const QString& ours)
    {
        bool fits = true;
        place(column, QByteArrayView(text(ours, fits)));
    }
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

    // The text in the output encoding, with each character the encoding cannot write exactly as
    // an escape (\u301c, \U0001f600): in a row that is refused for it, nothing is lost or
    // changed unseen.
    QByteArray withEscapesWhereUnwritable(QStringView text)
    {
        QByteArray bytes;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype units =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
                    ? 2
                    : 1;
            const QStringView character = text.sliced(i, units);
            bool fits = true;
            const QByteArray characterBytes = writer.encode(character, fits);
            if (fits) {
                bytes += characterBytes;
            } else {
                const char32_t code =
                    units == 2 ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
                bytes += code > 0xFFFF
                             ? "\\U" + QByteArray::number(code, 16).rightJustified(8, '0')
                             : "\\u" + QByteArray::number(code, 16).rightJustified(4, '0');
            }
            i += units - 1;
        }
        return bytes;
    }

    // The program's texts as Shift_JIS writes them: the micro sign, which it has no code for, as
    // the Greek mu, and the wave dash by the code that Windows reads as the full-width tilde.
    QString spelledForOutput(const QString& ours) const
    {
        if (outputEncoding != TextEncoding::ShiftJis)
            return ours;
        QString spelled = ours;
        for (const auto& [character, spelling] : shiftJisSpellings)
            spelled.replace(character, spelling);
        return spelled;
    }

    static constexpr std::array<std::pair<QChar, QChar>, 2> shiftJisSpellings{{
        {u'\u00B5', u'\u03BC'},
        {u'\u301C', u'\uFF5E'},
    }};

    CsvWriter& writer;
    TextEncoding outputEncoding;
    bool sameEncoding;
    bool toTerminal;
    const Layout& layout;
    // The results, the message and the warnings are columns of their own, after the input's.
    bool keepsItsColumns;
    // The input's columns that the results, the message and the warnings are written into.
    std::vector<bool> overwritten;
    std::vector<QByteArrayView> cells;
    QByteArrayView line;
    std::vector<QByteArray> encoded;
    std::vector<QByteArray> shown;
    std::string ourTexts;
    QVarLengthArray<Placed, 32> placed;
};

// The figure's text in the output: a number is ASCII in both encodings.
void placeResult(OutputCells& outputCells, qsizetype column, const FigureValue& value)
{
    if (!value.word.isEmpty())
        outputCells.place(column, writtenText(value));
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
    const std::optional<Layout> layout = layoutOf(headerNames, problem);
    if (!layout)
        return trouble(u"line %1: %2"_s.arg(header->line).arg(problem));

    CsvWriter writer(output, outputEncoding,
                     reader.startedWithByteOrderMark() && outputEncoding == TextEncoding::Utf8,
                     reader.firstLineEnd());
    OutputCells outputCells(writer, inputEncoding, outputEncoding, *layout, isTerminal(output));
    const auto cannotWrite = [&] {
        return trouble(u"cannot write the output: "_s + output.errorString());
    };
    qsizetype unwritableName = -1;
    outputCells.of(*header, unwritableName);
    if (unwritableName >= 0)
        return trouble(u"line %1: %2"_s.arg(header->line)
                           .arg(unwritableMessage(outputEncoding, headerNames, unwritableName)));
    for (qsizetype column = layout->width; column < layout->outputHeader.size(); ++column)
        outputCells.place(column, layout->outputHeader[column]);
    if (!outputCells.write())
        return cannotWrite();

    RowCalculation rows(*layout);
    qint64 rowCount = 0;
    qint64 rowsWithMessage = 0;
    qint64 rowsWithWarnings = 0;
    while (const CsvReader::Record* record = reader.next()) {
        qsizetype unwritable = -1;
        const std::span<QByteArrayView> cells = outputCells.of(*record, unwritable);
        // Results of an earlier run never stand beside this run's message.
        for (const qsizetype column : layout->inputColumnsWritten)
            cells[std::size_t(column)] = {};
        Outcome outcome = rows.calculate(*record, unwritable, outputEncoding);
        // The row's message and warnings, each written exactly; where one cannot be, the row is
        // refused for it.
        bool messageFits = true;
        bool warningsFits = true;
        QByteArray message;
        QByteArray warnings;
        if (!outcome.message.isEmpty())
            message = outputCells.text(withControlsEscaped(outcome.message), messageFits);
        if (!outcome.result.warnings.isEmpty())
            warnings =
                outputCells.text(outcome.result.warnings.join(warningSeparator), warningsFits);
        if (!messageFits || !warningsFits) {
            const qsizetype column = messageFits ? layout->warnings : layout->message;
            outcome =
                Outcome::failed(Outcome::Failure::Request,
                                unwritableMessage(outputEncoding, layout->outputHeader, column));
            message = outputCells.text(outcome.message, messageFits);
            warnings.clear();
        }
        for (const FigureValue& figure : outcome.result.figures)
            placeResult(outputCells,
                        layout->results[layout->placeOfFigure[qsizetype(figure.figure())]], figure);
        if (!outcome.message.isEmpty())
            outputCells.place(layout->message, QByteArrayView(message));
        else
            cells[std::size_t(layout->message)] = {};
        if (!warnings.isEmpty())
            outputCells.place(layout->warnings, QByteArrayView(warnings));
        if (!outputCells.write())
            return cannotWrite();
        ++rowCount;
        if (!outcome.message.isEmpty())
            ++rowsWithMessage;
        if (!warnings.isEmpty())
            ++rowsWithWarnings;
    }
    if (readFailed())
        return cannotRead();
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
