#include "core/StringFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct Pattern {
    int minIntegerDigits = 0;
    int decimals = 0;
};

Pattern parsePattern(QStringView pattern)
{
    Pattern result;
    bool afterPoint = false;
    for (const QChar c : pattern) {
        if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else if (c == u'0') {
            ++(afterPoint ? result.decimals : result.minIntegerDigits);
        } else if (c == u'*' && !afterPoint) {
            // An optional digit: shown only when the value has it, which it would be anyway.
        } else {
            throw std::invalid_argument("unsupported number pattern");
        }
    }
    return result;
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

} // namespace

QString StringFormat(double value, QStringView patternText)
{
    const Pattern pattern = parsePattern(patternText);
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-INF"_s : u"INF"_s;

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
    std::string text = (value < 0 && !zero) ? "-" : "";
    text += integer;
    if (pattern.decimals > 0)
        text += "." + fraction;
    return QString::fromStdString(text);
}
