#include "core/Form.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

const FigureValue* FormResult::value(Figure figure) const
{
    const auto found = std::ranges::find(figures, figure, &FigureValue::figure);
    return found == figures.end() ? nullptr : &*found;
}

QString FormResult::text(Figure figure) const
{
    const FigureValue* given = value(figure);
    return given ? figureText(*given) : QString();
}

ValueProblem problemOf(const FigureValue& value)
{
    if (value.number <= 0.0)
        return ValueProblem::NotPositive;
    if (!std::isfinite(value.number))
        return ValueProblem::NotFinite;
    return ValueProblem::None;
}

RecordValue recordedFigure(const FigureValue& value)
{
    return {value.row->recordLabel.toString(), figureText(value), value.row->unit.toString()};
}

QList<RecordValue> recordedResults(std::span<const FigureRow> rows, const FormResult& result)
{
    QList<RecordValue> values;
    for (const FigureRow& row : rows) {
        if (const FigureValue* given = result.value(row.figure))
            values << recordedFigure(*given);
    }
    return values;
}

RecordValue recordedSex(const QString& text)
{
    return {u"性別"_s, text, {}};
}
