#include "cli/RecordWriter.h"

#include "cli/CsvWriter.h"
#include "commands/ControlEscapes.h"
#include "core/StringFormat.h"

#include <QVarLengthArray>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

// The cells of the output, in its encoding: those read as they were read where the encodings are
// the same, otherwise encoded again from their text; and the program's own texts.
class OutputCells {
public:
    // toTerminal: the output is a terminal, where a cell's control characters are shown as
    // escapes, as messages show them, rather than written as the commands they would be there.
    OutputCells(CsvWriter& writer, TextEncoding inputEncoding, TextEncoding outputEncoding,
                const BatchLayout& layout, bool toTerminal)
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
        if (line.isEmpty()) {
            for (const Placed& text : placed)
                cells[std::size_t(text.column)] =
                    QByteArrayView(ourTexts.data() + text.start, text.size);
            return writer.write(cells);
        }
        // A line written as it was read: after it only the program's columns, empty but for the
        // texts placed, which are written in the order of their columns.
        sparse.clear();
        for (const Placed& text : placed)
            sparse.append({text.column - layout.width,
                           QByteArrayView(ourTexts.data() + text.start, text.size)});
        std::ranges::sort(sparse, {}, &CsvWriter::Field::index);
        return writer.write(line, layout.outputHeader.size() - layout.width, sparse);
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
    const BatchLayout& layout;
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
    QVarLengthArray<CsvWriter::Field, 32> sparse;
};

namespace {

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

// What a record of the file comes to: the message of one that is not sound CSV, does not fit the
// header or holds a character the output encoding cannot write exactly (unwritable, the first of
// its columns that does, or -1), otherwise what its row computes to.
Outcome recordOutcome(BatchRow& row, const BatchLayout& layout, const CsvReader::Record& record,
                      qsizetype unwritable, TextEncoding outputEncoding)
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
        return Outcome::failed(Outcome::Failure::Request,
                               unwritableMessage(outputEncoding, layout.outputHeader, unwritable));
    return row.calculate(
        {record.utf8Cells, record.ascii,
         std::span<const bool>(record.asciiCells.data(), std::size_t(record.asciiCells.size()))});
}

// The figure's text in the output: a number is ASCII in both encodings.
void placeResult(OutputCells& outputCells, qsizetype column, const FigureValue& value)
{
    if (!value.word.isEmpty())
        outputCells.place(column, writtenText(value));
    else
        outputCells.placeNumber(column, value.number, value.row->pattern);
}

} // namespace

RecordWriter::RecordWriter(CsvWriter& writer, const BatchLayout& layout, TextEncoding inputEncoding,
                           TextEncoding outputEncoding, bool toTerminal)
    : layout(layout)
    , outputEncoding(outputEncoding)
    , outputCells(
          std::make_unique<OutputCells>(writer, inputEncoding, outputEncoding, layout, toTerminal))
    , row(layout)
{
}

RecordWriter::~RecordWriter() = default;

qsizetype RecordWriter::writeHeader(const CsvReader::Record& header, bool& written)
{
    qsizetype unwritable = -1;
    outputCells->of(header, unwritable);
    if (unwritable >= 0)
        return unwritable;
    for (qsizetype column = layout.width; column < layout.outputHeader.size(); ++column)
        outputCells->place(column, layout.outputHeader[column]);
    written = outputCells->write();
    return -1;
}

QString RecordWriter::unwritableHeaderMessage(qsizetype column) const
{
    return unwritableMessage(outputEncoding, layout.outputHeader.first(layout.width), column);
}

bool RecordWriter::write(const CsvReader::Record& record, RowCounts& counts)
{
    qsizetype unwritable = -1;
    const std::span<QByteArrayView> cells = outputCells->of(record, unwritable);
    // Results of an earlier run never stand beside this run's message.
    for (const qsizetype column : layout.inputColumnsWritten)
        cells[std::size_t(column)] = {};
    Outcome outcome = recordOutcome(row, layout, record, unwritable, outputEncoding);
    // The row's message and warnings, each written exactly; where one cannot be, the row is
    // refused for it.
    bool messageFits = true;
    bool warningsFits = true;
    QByteArray message;
    QByteArray warnings;
    if (!outcome.message.isEmpty())
        message = outputCells->text(messageText(outcome), messageFits);
    if (!outcome.result.warnings.isEmpty())
        warnings = outputCells->text(warningsText(outcome), warningsFits);
    if (!messageFits || !warningsFits) {
        const qsizetype column = messageFits ? layout.warnings : layout.message;
        outcome = Outcome::failed(Outcome::Failure::Request,
                                  unwritableMessage(outputEncoding, layout.outputHeader, column));
        message = outputCells->text(outcome.message, messageFits);
        warnings.clear();
    }
    for (const FigureValue& figure : outcome.result.figures)
        placeResult(*outputCells, layout.columnOf(figure), figure);
    if (!outcome.message.isEmpty())
        outputCells->place(layout.message, QByteArrayView(message));
    else
        cells[std::size_t(layout.message)] = {};
    if (!warnings.isEmpty())
        outputCells->place(layout.warnings, QByteArrayView(warnings));
    ++counts.rows;
    if (!outcome.message.isEmpty())
        ++counts.withMessage;
    if (!warnings.isEmpty())
        ++counts.withWarnings;
    return outputCells->write();
}
