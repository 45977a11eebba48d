// StringFormat with the program's two patterns on any double: the text is the value rounded half
// away from zero at the shown decimals, worked out here from the C library's exact expansion, and
// StringVal reads it back as the double nearest to that rounded value, which is what shownValue
// gives without the text.

#include "FuzzCheck.h"

#include "core/StringFormat.h"
#include "core/StringVal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

using namespace Qt::StringLiterals;

namespace {

using fuzz::describe;
using fuzz::require;

struct Pattern {
    QStringView text;
    int decimals;
};

// The estimate in mL/min and in L/hr.
constexpr Pattern patterns[] = {{u"**0.0", 1}, {u"*0.00", 2}};

// printf's exact expansion: a double's binary fraction ends within 1074 decimal places.
constexpr int exactDecimals = 1100;

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// |value| rounded half away from zero: half a unit of the last shown place added to the exact
// decimal expansion, then everything after that place cut off.
std::string roundedMagnitude(double value, int decimals)
{
    char buffer[309 + 2 + exactDecimals + 1];
    std::snprintf(buffer, sizeof buffer, "%.*f", exactDecimals, std::fabs(value));
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    digits.erase(point, 1);
    const std::size_t firstCut = point + std::size_t(decimals);
    digits.resize(firstCut + 1);
    int carry = 5;
    for (std::size_t i = digits.size(); i-- > 0 && carry > 0;) {
        const int sum = (digits[i] - '0') + carry;
        digits[i] = char('0' + sum % 10);
        carry = sum / 10;
    }
    if (carry > 0)
        digits.insert(digits.begin(), '1');
    digits.pop_back();

    std::string integer = digits.substr(0, digits.size() - std::size_t(decimals));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    return integer + '.' + digits.substr(digits.size() - std::size_t(decimals));
}

std::string expectedText(double value, int decimals)
{
    const std::string magnitude = roundedMagnitude(value, decimals);
    const bool allZero = magnitude.find_first_not_of("0.") == std::string::npos;
    return (value < 0 && !allZero ? "-" : "") + magnitude;
}

double ulp(double value)
{
    const double magnitude = std::fabs(value);
    return std::nextafter(magnitude, INFINITY) - magnitude;
}

void check(double value, const Pattern& pattern)
{
    const QString text = StringFormat(value, pattern.text);
    const auto where = [&] {
        return describe(value) + u" with "_s + pattern.text.toString() + u" gave \""_s + text +
               u'"';
    };
    const double shown = shownValue(
        value,
        numberPattern(std::u16string_view(pattern.text.utf16(), std::size_t(pattern.text.size()))));
    require(std::bit_cast<std::uint64_t>(shown) == std::bit_cast<std::uint64_t>(StringVal(text)),
            "shownValue is the text read back",
            [&] { return where() + u", shownValue "_s + describe(shown); });
    if (!std::isfinite(value)) {
        const QString expected = std::isnan(value) ? u"NAN"_s : value < 0 ? u"-INF"_s : u"INF"_s;
        require(text == expected, "a value that is not finite shows by name", where);
        return;
    }

    const std::string expected = expectedText(value, pattern.decimals);
    require(text == QString::fromStdString(expected),
            "the text is the value rounded half away from zero",
            [&] { return where() + u", expected \""_s + QString::fromStdString(expected) + u'"'; });

    const double readBack = StringVal(text);
    const double nearest = strtod_l(expected.c_str(), nullptr, cLocale());
    require(std::bit_cast<std::uint64_t>(readBack) == std::bit_cast<std::uint64_t>(nearest),
            "StringVal reads the text back as the rounded value",
            [&] { return where() + u", read back as "_s + describe(readBack); });

    // Rounding moves the value by half a unit of the last shown place at most; the slack covers
    // the two doubles' own spacing.
    const double halfUnit = 0.5 * std::pow(10.0, -pattern.decimals);
    const double slack = 4 * std::max(ulp(value), ulp(readBack));
    require(std::fabs(readBack - value) <= halfUnit + slack, "the text lies near the value",
            [&] { return where() + u", read back as "_s + describe(readBack); });
}

template <class Number> void checkEach(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t at = 0; at + sizeof(Number) <= size; at += sizeof(Number)) {
        Number number;
        std::memcpy(&number, data + at, sizeof number);
        for (const Pattern& pattern : patterns)
            check(double(number), pattern);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The bytes as doubles, and as the single-precision estimates the pages show.
    checkEach<double>(data, size);
    checkEach<float>(data, size);
    return 0;
}
