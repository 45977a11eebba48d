#include "core/Form.h"

#include "core/RoundedMath.h"
#include "core/StringFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

const FigureValue* FormResult::value(Figure figure) const
{
    const auto found = std::ranges::find(figures, figure, &FigureValue::figure);
    return found == figures.end() ? nullptr : &*found;
}

bool FormResult::isIncalculable(Figure figure) const
{
    return std::ranges::find(incalculable, figure) != incalculable.end();
}

QString FormResult::text(Figure figure) const
{
    const FigureValue* given = value(figure);
    return given ? figureText(*given) : QString();
}

bool isPossibleValue(double number)
{
    return number > 0.0 && std::isfinite(number);
}

namespace {

// 10 to the n, exactly: from the table where it is a double of its own (as roundedPow gives it
// there), since every figure of every calculation asks.
double powerOfTen(int n)
{
    static constexpr std::array<double, 23> powers = [] {
        std::array<double, 23> table{};
        double power = 1.0;
        for (double& entry : table) {
            entry = power;
            power *= 10.0;
        }
        return table;
    }();
    return n >= 0 && std::size_t(n) < powers.size() ? powers[std::size_t(n)] : roundedPow(10.0, n);
}

} // namespace

ValueProblem problemOf(const FigureValue& value)
{
    if (value.number <= 0.0)
        return ValueProblem::NotPositive;
    if (!std::isfinite(value.number))
        return ValueProblem::NotFinite;
    // A value its digits show as 0 (a clearance of 0.04 as "0.0") is none either.
    const NumberPattern pattern = value.row->pattern;
    if (shownComparedWith(value.number, pattern, 0.0) <= 0)
        return ValueProblem::NotPositive;
    // The integer digits the text has room for beside the decimals and their point; counted on the
    // value as its digits show it, so that a value rounded up to one more digit counts it.
    const int integerDigits =
        longestShownFigure - pattern.decimals - (pattern.decimals > 0 ? 1 : 0);
    if (shownComparedWith(value.number, pattern, powerOfTen(integerDigits)) >= 0)
        return ValueProblem::TooLong;
    return ValueProblem::None;
}

RecordValue recordedFigure(const FigureValue& value)
{
    return {value.row->recordLabel.toString(), figureText(value), value.row->unit.toString()};
}

RecordValue recordedIncalculable(const FigureRow& row)
{
    return {row.recordLabel.toString(), incalculableText.toString(), {}};
}

QList<RecordValue> recordedResults(std::span<const FigureRow> rows, const FormResult& result)
{
    QList<RecordValue> values;
    for (const FigureRow& row : rows) {
        if (const FigureValue* given = result.value(row.figure))
            values << recordedFigure(*given);
        else if (result.isIncalculable(row.figure))
            values << recordedIncalculable(row);
    }
    return values;
}

RecordValue recordedSex(const QString& text)
{
    return {u"性別"_s, text, {}};
}
