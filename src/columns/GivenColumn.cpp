#include "columns/GivenColumn.h"

#include "core/ExactDecimal.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

bool isSingle(const ColumnValues& values)
{
    return std::holds_alternative<double>(values) || std::holds_alternative<QString>(values);
}

qsizetype rowsOf(const ColumnValues& values)
{
    if (const auto* numbers = std::get_if<std::span<const double>>(&values))
        return qsizetype(numbers->size());
    if (const auto* coded = std::get_if<CodedCells>(&values))
        return qsizetype(coded->codes.size());
    return 1;
}

qsizetype commonRows(std::span<const ColumnValues* const> columns)
{
    qsizetype rows = 1;
    bool rowByRow = false;
    for (const ColumnValues* values : columns) {
        if (isSingle(*values))
            continue;
        if (rowByRow && rowsOf(*values) != rows)
            return -1;
        rows = rowsOf(*values);
        rowByRow = true;
    }
    return rows;
}

namespace {

// The fewest decimals, up to the most a measurement has, whose text reads back as the value: its
// digits as units of the last decimal, which must be few enough to be read exactly. nullopt for a
// value that needs more, or an exponent.
std::optional<std::pair<std::uint64_t, int>> fewDecimals(double magnitude)
{
    constexpr int mostDecimals = 9;
    constexpr double largest = 1e15;
    if (!(magnitude < largest))
        return std::nullopt;
    for (int decimals = 0; decimals <= mostDecimals; ++decimals) {
        const double units = std::nearbyint(exactlyScaled(1, decimals, false) * magnitude);
        if (units > double(largestExactDigits))
            return std::nullopt;
        if (exactlyScaled(std::uint64_t(units), -decimals, false) == magnitude)
            return std::pair{std::uint64_t(units), decimals};
    }
    return std::nullopt;
}

} // namespace

qsizetype writeNumber(double value, char (&digits)[32])
{
    if (std::isnan(value))
        return 0;
    // Measurements have few decimals: their digits are written at once, the rest by the
    // general algorithm, which also gives a large or small value its exponent.
    const auto few = fewDecimals(std::fabs(value));
    if (!few)
        return qsizetype(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    auto [units, decimals] = *few;
    char reversed[32];
    int length = 0;
    for (int place = 0; place < decimals || units > 0 || place <= decimals; ++place) {
        if (place == decimals && decimals > 0)
            reversed[length++] = '.';
        reversed[length++] = char('0' + units % 10);
        units /= 10;
    }
    qsizetype written = 0;
    if (std::signbit(value))
        digits[written++] = '-';
    while (length > 0)
        digits[written++] = reversed[--length];
    return written;
}

void writeNumber(double value, QString& text)
{
    char digits[32];
    const qsizetype length = writeNumber(value, digits);
    // Written in place, so that a text filled row after row keeps its room; an empty text is
    // cleared rather than resized, which would give it room of its own every time.
    if (length == 0) {
        text.clear();
        return;
    }
    text.resize(length);
    QChar* into = text.data();
    for (qsizetype i = 0; i < length; ++i)
        into[i] = QLatin1Char(digits[i]);
}

namespace {

QString writtenCell(const CodedCells& coded, qsizetype row)
{
    const std::int64_t code = coded.codes[std::size_t(row)];
    return code < 0 ? QString() : coded.cells[std::size_t(code)];
}

} // namespace

void writeCell(const ColumnValues& values, qsizetype row, QString& text)
{
    if (const auto* numbers = std::get_if<std::span<const double>>(&values))
        writeNumber((*numbers)[std::size_t(row)], text);
    else if (const auto* coded = std::get_if<CodedCells>(&values))
        text = writtenCell(*coded, row);
    else if (const auto* number = std::get_if<double>(&values))
        writeNumber(*number, text);
    else
        text = std::get<QString>(values);
}
