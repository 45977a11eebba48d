/*
 * Holds one figure for all rows, either as words or as numbers: the store not in use has no rows,
 * and a number never set stays NaN.
 */
#include "columns/FigureColumn.h"

#include "core/StringFormat.h"

#include <limits>

FigureColumn::FigureColumn(const FigureRow& row, qsizetype rows)
    : figureRow(&row)
    , rowNumbers(isWordFigure(row) ? 0 : std::size_t(rows),
                 std::numeric_limits<double>::quiet_NaN())
    , rowWords(isWordFigure(row) ? rows : 0)
{
}

void FigureColumn::set(qsizetype row, const FigureValue& value)
{
    if (isWord())
        rowWords.set(row, writtenText(value));
    else
        rowNumbers[std::size_t(row)] = shownValue(value.number, value.row->pattern);
}
