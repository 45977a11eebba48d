/*
 * Finds figure rows by linear search and picks each value's text: a written word first, then the
 * word, then the formatted number.
 */
#include "core/FigureRow.h"

#include <algorithm>

const FigureRow* rowOf(std::span<const FigureRow> rows, Figure figure)
{
    const auto found = std::ranges::find(rows, figure, &FigureRow::figure);
    return found == rows.end() ? nullptr : &*found;
}

bool isWordFigure(const FigureRow& row)
{
    return row.pattern.minIntegerDigits == 0 && row.pattern.decimals == 0;
}

QString figureText(const FigureValue& value)
{
    if (!value.word.isEmpty())
        return value.word.toString();
    // Only a value without a word needs its row here; a null one would crash.
    return StringFormat(value.number, value.row->pattern);
}

QString writtenText(const FigureValue& value)
{
    return value.writtenWord.isEmpty() ? figureText(value) : value.writtenWord.toString();
}

bool isRenalFunction(const FigureRow& row)
{
    // Matches the prefix, so "mL/min/1.73 m²" passes and "L/hr" does not.
    return row.unit.startsWith(u"mL/min");
}
