#include "core/Form.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString Calculated::text(Figure figure) const
{
    const auto found = std::ranges::find(figures, figure, &FigureText::figure);
    return found == figures.end() ? QString() : found->text;
}

QString figureText(const FigureValue& value)
{
    if (!value.word.isEmpty())
        return value.word.toString();
    return StringFormat(value.number, value.pattern);
}

QList<RecordValue> recordedResults(std::span<const RecordedFigure> recorded,
                                   const QList<FigureText>& figures)
{
    QList<RecordValue> values;
    for (const RecordedFigure& figure : recorded) {
        const auto given = std::ranges::find(figures, figure.figure, &FigureText::figure);
        if (given != figures.end())
            values << RecordValue{figure.label.toString(), given->text, figure.unit.toString()};
    }
    return values;
}

RecordValue recordedSex(const QString& text)
{
    return {u"性別"_s, text, {}};
}
