#include "core/StringFormat.h"

#include "core/ExactDecimal.h"
#include "core/StringVal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// |value| in units of the last shown place, rounded half away from zero on the exact binary value,
// where 64 bits hold it: the magnitude is significand × 2^exponent, so that the units and the part
// of a unit below them are integers. nullopt for a value too large for that.
std::optional<std::uint64_t> roundedUnits(double magnitude, int decimals)
{
    constexpr int largestPowerOfTen = 19;
    if (decimals < 0 || decimals > largestPowerOfTen)
        return std::nullopt;
    static constexpr std::array<std::uint64_t, largestPowerOfTen + 1> powersOfTen = [] {
        std::array<std::uint64_t, largestPowerOfTen + 1> powers{};
        std::uint64_t power = 1;
        for (std::uint64_t& entry : powers) {
            entry = power;
            power *= 10;
        }
        return powers;
    }();
    const std::uint64_t scale = powersOfTen[std::size_t(decimals)];
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int exponentField = int(bits >> 52);
    std::uint64_t significand = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = -1074;
    if (exponentField != 0) {
        significand |= std::uint64_t(1) << 52;
        exponent = exponentField - 1075;
    }
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    if (significand > largest / scale)
        return std::nullopt;
    const std::uint64_t scaled = significand * scale;
    if (exponent >= 0) {
        if (exponent > 63 || scaled > (largest >> exponent))
            return std::nullopt;
        return scaled << exponent;
    }
    const int shift = -exponent;
    // Beyond 64 places the value is below half a unit; at 64 the units are 0 and the part below
    // them is scaled itself.
    if (shift > 64)
        return 0;
    if (shift == 64)
        return scaled >> 63;
    const std::uint64_t units = scaled >> shift;
    const std::uint64_t below = scaled & ((std::uint64_t(1) << shift) - 1);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    return units + (below >= half ? 1 : 0);
}

// The shown text from the units of the last place, which roundedUnits gave for this pattern, its
// digits written from the last one back.
void appendUnits(std::string& text, std::uint64_t units, bool negative,
                 const NumberPattern& pattern)
{
    // A sign, 20 integer digits at most, a point and the decimals.
    char buffer[1 + 20 + 1 + 19];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    const bool zero = units == 0;
    for (int i = 0; i < pattern.decimals; ++i) {
        *--first = char('0' + units % 10);
        units /= 10;
    }
    if (pattern.decimals > 0)
        *--first = '.';
    for (int shown = 0; units > 0 || shown < pattern.minIntegerDigits; ++shown) {
        *--first = char('0' + units % 10);
        units /= 10;
    }
    if (negative && !zero)
        *--first = '-';
    text.append(first, std::size_t(end - first));
}

// The exact decimal expansion of |value| with one digit more than shown, so that the rounding
// below sees the true binary value rather than a value already rounded to nearest-even.
std::string exactDigits(double magnitude, int decimals)
{
    // A double has at most 309 integer digits and 1074 fractional ones.
    char buffer[309 + 1 + 1100];
    // The exact expansion ends at the value's last binary digit, 2^(ilogb - 52).
    const int exactFractionDigits = magnitude == 0.0 ? 0 : std::max(0, 52 - std::ilogb(magnitude));
    const int precision = std::min(1074, std::max(decimals + 1, exactFractionDigits));
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::fixed, precision);
    std::string digits(buffer, result.ptr);
    const auto point = digits.find('.');
    // Keep decimals + 1 fractional digits (the digit after the last shown one), drop the point.
    return digits.substr(0, point) + digits.substr(point + 1, std::size_t(decimals) + 1);
}

// The shown text of a value too large for 64 bits of units, from its exact decimal expansion.
void appendLargeValue(std::string& text, double value, const NumberPattern& pattern)
{
    std::string digits = exactDigits(std::fabs(value), pattern.decimals);
    const bool roundUp = digits.back() >= '5';
    digits.pop_back();
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }

    std::string integer = digits.substr(0, digits.size() - std::size_t(pattern.decimals));
    const std::string fraction = digits.substr(integer.size());
    const auto firstNonZero = integer.find_first_not_of('0');
    integer = firstNonZero == std::string::npos ? std::string() : integer.substr(firstNonZero);
    if (integer.size() < std::size_t(pattern.minIntegerDigits))
        integer.insert(0, std::size_t(pattern.minIntegerDigits) - integer.size(), '0');

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !zero)
        text.push_back('-');
    text += integer;
    if (pattern.decimals > 0) {
        text.push_back('.');
        text += fraction;
    }
}

// The units of a finite value that 64 bits hold, for a pattern whose integer digits are few.
std::optional<std::uint64_t> unitsOf(double value, const NumberPattern& pattern)
{
    if (!std::isfinite(value) || pattern.minIntegerDigits > 20)
        return std::nullopt;
    return roundedUnits(std::fabs(value), pattern.decimals);
}

} // namespace

void appendFormatted(std::string& text, double value, NumberPattern pattern)
{
    if (std::isnan(value))
        text += "NAN";
    else if (std::isinf(value))
        text += value < 0 ? "-INF" : "INF";
    else if (const std::optional<std::uint64_t> units = unitsOf(value, pattern))
        appendUnits(text, *units, value < 0, pattern);
    else
        appendLargeValue(text, value, pattern);
}

double shownValue(double value, NumberPattern pattern)
{
    // The text is the units with a point before the decimals, a "-" before a value that does not
    // round to 0: read, it is the units scaled down, exactly rounded.
    if (const std::optional<std::uint64_t> units = unitsOf(value, pattern);
        units && *units <= largestExactDigits && pattern.decimals <= largestExactPower)
        return exactlyScaled(*units, -pattern.decimals, value < 0 && *units != 0);
    std::string text;
    appendFormatted(text, value, pattern);
    return StringVal(QLatin1StringView(text.data(), qsizetype(text.size())));
}

std::partial_ordering shownComparedWith(double value, NumberPattern pattern, double limit)
{
    if (value <= limit - 1.0)
        return std::partial_ordering::less;
    if (value >= limit + 1.0)
        return std::partial_ordering::greater;
    return shownValue(value, pattern) <=> limit;
}

QString StringFormat(double value, NumberPattern pattern)
{
    std::string text;
    appendFormatted(text, value, pattern);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString StringFormat(double value, QStringView pattern)
{
    return StringFormat(
        value, numberPattern(std::u16string_view(pattern.utf16(), std::size_t(pattern.size()))));
}
