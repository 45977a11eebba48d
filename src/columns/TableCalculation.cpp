/*
 * Computes a table handed over in columns by giving BatchRow each row as the UTF-8 cells a CSV
 * reader would give. The column names first go through batchLayout, which settles where figures,
 * message and warnings land; the lengths are checked next, and either failure returns with problem
 * set and rows still 0. Then each row is gathered from the Utf8Columns and calculated, and its
 * outcome is spread over the result columns.
 */
#include "columns/TableCalculation.h"

#include "commands/BatchLayout.h"
#include "commands/BatchRow.h"

#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// One column's cells in UTF-8, as a file's reader gives them: each distinct text encoded once, a
// number written into the column's own room row after row.
class Utf8Column {
public:
    explicit Utf8Column(const ColumnValues& values)
        : values(values)
    {
        if (const auto* coded = std::get_if<CodedCells>(&values)) {
            for (const QString& cell : coded->cells)
                encodedCells.push_back(cell.toUtf8());
        } else if (const auto* text = std::get_if<QString>(&values)) {
            encodedCells.push_back(text->toUtf8());
        }
        for (const QByteArray& cell : encodedCells)
            asciiCells.push_back(std::ranges::all_of(cell, [](char c) { return uchar(c) < 0x80; }));
    }

    // The row's cell, which stands until the next call, and whether it is ASCII.
    QByteArrayView cell(qsizetype row, bool& ascii)
    {
        ascii = true;
        if (const auto* numbers = std::get_if<std::span<const double>>(&values))
            return {digits, writeNumber((*numbers)[std::size_t(row)], digits)};
        if (const auto* number = std::get_if<double>(&values))
            return {digits, writeNumber(*number, digits)};
        // Stays 0 for a column of one text, whose only encoded cell then serves every row.
        std::int64_t code = 0;
        if (const auto* coded = std::get_if<CodedCells>(&values))
            code = coded->codes[std::size_t(row)];
        // A row without a text gives an empty cell, for which ascii stays true.
        if (code < 0)
            return {};
        ascii = asciiCells[std::size_t(code)];
        return encodedCells[std::size_t(code)];
    }

private:
    // Referred to, not copied, so the table's columns must outlive this object.
    const ColumnValues& values;
    std::vector<QByteArray> encodedCells;
    std::vector<bool> asciiCells;
    char digits[32];
};

} // namespace

TableResults calculateTable(std::span<const TableColumn> columns)
{
    TableResults results;
    QStringList names;
    std::vector<const ColumnValues*> values;
    for (const TableColumn& column : columns) {
        names << column.name;
        values.push_back(&column.values);
    }
    const std::optional<BatchLayout> layout = batchLayout(names, results.problem);
    if (!layout)
        return results;
    // One value for every row fits any length: an equation given once beside 200 creatinine values
    // gives 200 rows, and a table of single values alone gives 1.
    const qsizetype rows = commonRows(values);
    if (rows < 0) {
        results.problem = u"the columns differ in length"_s;
        return results;
    }
    results.rows = rows;
    results.header = layout->outputHeader;
    results.kept.assign(std::size_t(results.header.size()), -1);
    // The table's own columns start as kept, and those the batch writes are set back to -1 below:
    // three columns, the last named message, end as 0, 1, -1.
    for (qsizetype column = 0; column < layout->width; ++column)
        results.kept[std::size_t(column)] = column;
    for (qsizetype i = 0; i < layout->figures.size(); ++i) {
        results.kept[std::size_t(layout->results[i])] = -1;
        results.figures.try_emplace(layout->results[i], *layout->figures[i], rows);
    }
    results.messageColumn = layout->message;
    results.warningsColumn = layout->warnings;
    for (const qsizetype written : {layout->message, layout->warnings})
        results.kept[std::size_t(written)] = -1;
    results.messages = DistinctTexts(rows);
    results.warnings = DistinctTexts(rows);

    // All columns are built before the first cell is read, because a number's cell points into its
    // Utf8Column and would be left behind if that moved.
    std::vector<Utf8Column> utf8Columns;
    utf8Columns.reserve(columns.size());
    for (const TableColumn& column : columns)
        utf8Columns.emplace_back(column.values);
    std::vector<QByteArrayView> cells(columns.size());
    // A plain array, since std::vector<bool> packs its bits and cannot be seen through a span of
    // bool.
    std::unique_ptr<bool[]> asciiCells(new bool[columns.size()]);
    BatchRow batchRow(*layout);
    for (qsizetype row = 0; row < rows; ++row) {
        bool ascii = true;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            cells[i] = utf8Columns[i].cell(row, asciiCells[i]);
            ascii = ascii && asciiCells[i];
        }
        const Outcome outcome = batchRow.calculate(
            {cells, ascii, std::span<const bool>(asciiCells.get(), columns.size())});
        if (!outcome.message.isEmpty())
            results.messages.set(row, messageText(outcome));
        if (!outcome.result.warnings.isEmpty())
            results.warnings.set(row, warningsText(outcome));
        for (const FigureValue& value : outcome.result.figures)
            results.figures.at(layout->columnOf(value)).set(row, value);
    }
    return results;
}
