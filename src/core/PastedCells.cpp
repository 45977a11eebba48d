/*
 * Turns a pasted block into rows of cells for the entry columns. pastedTable goes line by line:
 * cellsOf splits a line and joins units to their numbers, then placedCells takes it where tabs or
 * commas fixed the columns, and readCells where blanks alone separated the words. The first way
 * keeps a cell that does not read; the second can refuse the line, which ends the whole paste and
 * drops the rows read before it.
 */
#include "core/PastedCells.h"

#include "core/CalendarDate.h"
#include "core/PastedNumber.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// A line's cells, and whether blanks alone separated them.
struct LineCells {
    QStringList cells;
    bool byBlanks = false;
};

QStringList blankSeparatedWords(QStringView line)
{
    QStringList words;
    qsizetype start = -1;
    // The index runs one past the last character, and that end counts as a blank, so a word
    // reaching the end of the line is closed too.
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || line[i].isSpace();
        if (blank && start >= 0) {
            words << line.sliced(start, i - start).toString();
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return words;
}

std::optional<QString> number(const QString& text)
{
    return pastedNumber(text, {});
}

// A unit word or a flag alone belongs to the number before it.
void joinUnitsToTheirNumbers(QStringList& cells)
{
    for (qsizetype i = 1; i < cells.size();) {
        const QString joined = cells[i - 1] + u' ' + cells[i];
        // An empty cell is left alone because a number followed by a blank still reads as that
        // number: joining it would move the later cells one column to the left.
        if (!cells[i].isEmpty() && !number(cells[i]) && number(cells[i - 1]) && number(joined)) {
            cells[i - 1] = joined;
            // The index stays, so the next cell is tried on the longer text: "0.85", "mg/dL", "H"
            // becomes "0.85 mg/dL", then "0.85 mg/dL H".
            cells.removeAt(i);
        } else {
            ++i;
        }
    }
}

LineCells cellsOf(QStringView line)
{
    LineCells split;
    if (line.contains(u'\t')) {
        for (const QStringView cell : line.split(u'\t'))
            split.cells << cell.trimmed().toString();
    } else if (line.contains(u',')) {
        for (const QStringView cell : line.split(u','))
            split.cells << cell.trimmed().toString();
    } else {
        split.cells = blankSeparatedWords(line);
        split.byBlanks = true;
    }
    for (QString& cell : split.cells) {
        // The size test keeps a lone quote from serving as both ends.
        if (cell.size() >= 2 && cell.startsWith(u'"') && cell.endsWith(u'"'))
            cell = cell.mid(1, cell.size() - 2).replace(u"\"\""_s, u"\""_s).trimmed();
    }
    joinUnitsToTheirNumbers(split.cells);
    return split;
}

bool holdsDigit(QStringView line)
{
    // QChar::isDigit also takes full-width digits, so a line of them is not passed over as
    // headings.
    return std::ranges::any_of(line, [](QChar c) { return c.isDigit(); });
}

// The cells of a line its separators placed: each in its column, a number's as it is taken.
QStringList placedCells(const QStringList& cells, const QList<PastedColumn>& columns)
{
    QStringList row;
    // Cells beyond the given columns are dropped here, where readCells would refuse them; a
    // shorter line gives a shorter row.
    for (qsizetype i = 0; i < std::min(cells.size(), columns.size()); ++i)
        row << (columns[i] == PastedColumn::Number ? number(cells[i]).value_or(cells[i])
                                                   : cells[i]);
    return row;
}

// The cells of a line of blank-separated words, read for the columns; the line refused where
// they do not read.
std::variant<QStringList, UnreadablePaste> readCells(const QStringList& words,
                                                     const QList<PastedColumn>& columns, int line)
{
    QStringList row;
    qsizetype next = 0;
    for (qsizetype column = 0; column < columns.size() && next < words.size(); ++column) {
        const auto refused = [&] { return UnreadablePaste{line, words[next], int(column)}; };
        switch (columns[column]) {
        case PastedColumn::Text:
            row << words[next++];
            break;
        case PastedColumn::Number:
            if (const std::optional<QString> value = number(words[next])) {
                row << *value;
                ++next;
                break;
            }
            return refused();
        case PastedColumn::Date: {
            qsizetype end = next + 1;
            // Tries one word, then two and so on; end passes words.size() only when no run of
            // words made a date.
            while (end <= words.size() && !calendarDate(words.mid(next, end - next).join(u' ')))
                ++end;
            if (end > words.size())
                return refused();
            row << words.mid(next, end - next).join(u' ');
            next = end;
            break;
        }
        }
    }
    if (next < words.size())
        return UnreadablePaste{line, words.mid(next).join(u' '), -1};
    return row;
}

} // namespace

PastedTable pastedTable(QStringView text, const QList<PastedColumn>& columns)
{
    QList<QStringList> rows;
    bool first = true;
    // CRLF comes first in the pattern; otherwise it would match as two line ends, and the line
    // number in a refusal would be too high.
    static const QRegularExpression lineEnds(u"\\r\\n|\\r|\\n"_s);
    const QStringList lines = text.toString().split(lineEnds);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const bool heading = first && !holdsDigit(line);
        // Cleared by the first line that is not blank, heading or not, so a later line without a
        // digit is read as data.
        first = false;
        if (heading)
            continue;
        const LineCells split = cellsOf(line);
        if (!split.byBlanks) {
            rows << placedCells(split.cells, columns);
            continue;
        }
        auto read = readCells(split.cells, columns, int(i) + 1);
        if (auto* refused = std::get_if<UnreadablePaste>(&read))
            return *refused;
        rows << std::get<QStringList>(read);
    }
    return rows;
}
