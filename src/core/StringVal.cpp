#include "core/StringVal.h"

#include "core/ExactDecimal.h"
#include "core/FullWidth.h"

#include <QByteArray>
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// A text as the characters a number is read from, one byte each: ASCII as it is, the full-width
// digits, point and signs as their ASCII forms, the ideographic space as a space, and any other
// character as DEL, which is neither a blank nor part of a number. One pass over the text, after
// which it is read as plain bytes.
using Characters = QVarLengthArray<char, 64>;

template <class Text> Characters charactersOf(Text text)
{
    Characters characters(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = asciiFromFullWidth(QChar(text[i])).unicode();
        characters[i] = c < 0x80 ? char(c) : c == u'\u3000' ? ' ' : '\x7f';
    }
    return characters;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The ASCII number, kept on the stack for any number a field holds; a longer one goes to the heap.
using NumberChars = QVarLengthArray<char, 64>;

// Decimal exponent of the first significant digit of a number that from_chars found out of range:
// above 0 it overflowed, below it underflowed.
long long leadingExponent(QByteArrayView number)
{
    qsizetype ePos = number.indexOf('e');
    if (ePos < 0)
        ePos = number.size();
    long long exponent = 0;
    if (ePos < number.size()) {
        const char* first = number.data() + ePos + 1;
        const char* last = number.data() + number.size();
        const bool negative = *first == '-';
        if (*first == '+' || *first == '-')
            ++first;
        // Far beyond any double either way; held there, so that adding the place of the first
        // digit below cannot overflow.
        constexpr long long farBeyond = std::numeric_limits<int>::max();
        if (std::from_chars(first, last, exponent).ec != std::errc() || exponent > farBeyond)
            exponent = farBeyond;
        if (negative)
            exponent = -exponent;
    }
    const QByteArrayView mantissa = number.first(ePos);
    qsizetype point = mantissa.indexOf('.');
    if (point < 0)
        point = mantissa.size();
    qsizetype firstSignificant = 0;
    while (firstSignificant < mantissa.size() &&
           !(mantissa[firstSignificant] >= '1' && mantissa[firstSignificant] <= '9'))
        ++firstSignificant;
    if (firstSignificant == mantissa.size())
        return std::numeric_limits<long long>::min(); // zero, whatever its exponent
    const long long lead =
        firstSignificant < point ? point - firstSignificant - 1 : -(firstSignificant - point);
    return lead + exponent;
}

// The value of a plain number: ASCII digits with a point and a sign at most, and no more than 15
// digits, which is what nearly every field holds; read as it stands, without a copy. False for
// any other text, which the full reading below takes.
template <class Text> bool readPlainNumber(Text text, double& value)
{
    constexpr qsizetype mostDigits = 15;
    if (text.isEmpty() || text.size() > mostDigits + 2)
        return false;
    const char16_t first = QChar(text.front()).unicode();
    const bool hasSign = first == u'-' || first == u'+';
    std::uint64_t digits = 0;
    qsizetype digitCount = 0;
    qsizetype decimals = 0;
    bool point = false;
    for (qsizetype i = hasSign ? 1 : 0; i < text.size(); ++i) {
        const char16_t c = QChar(text[i]).unicode();
        if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c - u'0');
            ++digitCount;
            decimals += point ? 1 : 0;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (digitCount == 0 || digitCount > mostDigits)
        return false;
    value = exactlyScaled(digits, -decimals, first == u'-');
    return true;
}

// Where the parts of a number stand in a text, each part as a range of its characters.
struct Scan {
    // Digits were found: the text holds a number.
    bool found = false;
    bool negative = false;
    qsizetype numberBegin = 0;
    qsizetype integerBegin = 0;
    qsizetype integerEnd = 0;
    qsizetype fractionBegin = 0;
    qsizetype fractionEnd = 0;
    // The exponent's sign (when given) and digits; empty when the number has none.
    qsizetype exponentBegin = 0;
    qsizetype exponentEnd = 0;
    // Where the number's text ends.
    qsizetype end = 0;
};

class Reading {
public:
    template <class Text>
    explicit Reading(Text text)
        : characters(charactersOf(text))
    {
        scanNumber();
    }

    bool readsWhole() const
    {
        return scan.found && std::all_of(characters.begin() + scan.end, characters.end(), isBlank);
    }

    // The ASCII number found: sign, digits, point, digits, and 'e' with the exponent.
    NumberChars number() const
    {
        NumberChars number;
        if (!scan.found)
            return number;
        number.append(characters.constData() + scan.numberBegin,
                      scan.fractionEnd - scan.numberBegin);
        if (scan.exponentEnd > scan.exponentBegin) {
            number.append('e');
            number.append(characters.constData() + scan.exponentBegin,
                          scan.exponentEnd - scan.exponentBegin);
        }
        return number;
    }

    double value() const
    {
        if (!scan.found)
            return 0.0;
        if (const std::optional<double> value = exactlyRounded())
            return *value;
        return valueOfNumber(number());
    }

private:
    char at(qsizetype k) const { return k < characters.size() ? characters[k] : '\0'; }

    qsizetype digitsFrom(qsizetype k) const
    {
        while (isDigit(at(k)))
            ++k;
        return k;
    }

    void scanNumber()
    {
        qsizetype k = 0;
        while (k < characters.size() && isBlank(characters[k]))
            ++k;
        scan.numberBegin = k;
        if (at(k) == '+' || at(k) == '-')
            scan.negative = at(k++) == '-';
        scan.integerBegin = k;
        scan.integerEnd = k = digitsFrom(k);
        scan.fractionBegin = k;
        if (at(k) == '.')
            scan.fractionBegin = ++k;
        scan.fractionEnd = k = digitsFrom(k);
        scan.found = scan.integerEnd > scan.integerBegin || scan.fractionEnd > scan.fractionBegin;
        if (!scan.found)
            return;
        if (at(k) == 'e' || at(k) == 'E') {
            qsizetype digits = k + 1;
            if (at(digits) == '+' || at(digits) == '-')
                ++digits;
            const qsizetype digitsEnd = digitsFrom(digits);
            // The exponent only when digits follow it.
            if (digitsEnd > digits) {
                scan.exponentBegin = k + 1;
                scan.exponentEnd = k = digitsEnd;
            }
        }
        scan.end = k;
    }

    // The value by the exact scaling of a short number; nullopt for a number beyond it.
    std::optional<double> exactlyRounded() const
    {
        std::uint64_t digits = 0;
        const auto take = [&](qsizetype from, qsizetype to) {
            for (qsizetype k = from; k < to; ++k) {
                digits = digits * 10 + std::uint64_t(characters[k] - '0');
                if (digits > largestExactDigits)
                    return false;
            }
            return true;
        };
        if (!take(scan.integerBegin, scan.integerEnd) ||
            !take(scan.fractionBegin, scan.fractionEnd))
            return std::nullopt;
        qsizetype power = -(scan.fractionEnd - scan.fractionBegin);
        if (scan.exponentEnd > scan.exponentBegin) {
            qsizetype k = scan.exponentBegin;
            const bool negative = characters[k] == '-';
            if (characters[k] == '+' || characters[k] == '-')
                ++k;
            qsizetype exponent = 0;
            for (; k < scan.exponentEnd; ++k) {
                exponent = exponent * 10 + (characters[k] - '0');
                if (exponent > 2 * largestExactPower)
                    return std::nullopt;
            }
            power += negative ? -exponent : exponent;
        }
        if (power < -largestExactPower || power > largestExactPower)
            return std::nullopt;
        return exactlyScaled(digits, power, scan.negative);
    }

    static double valueOfNumber(const NumberChars& number);

    Characters characters;
    Scan scan;
};

// The value of an ASCII number, as strtod reads it in the C locale.
double Reading::valueOfNumber(const NumberChars& number)
{
    if (number.isEmpty())
        return 0.0;

    // from_chars takes no leading '+' and never looks at the locale.
    const char* first = number.constData();
    const char* last = first + number.size();
    const bool negative = *first == '-';
    if (*first == '+' || *first == '-')
        ++first;
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too large: infinity; too small: zero, as strtod gives them.
        value = leadingExponent(QByteArrayView(number.constData(), number.size())) > 0
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    } else if (error != std::errc() || end != last) {
        value = 0.0;
    }
    return negative ? -value : value;
}

} // namespace

std::optional<double> wholeStringVal(QStringView text)
{
    double value = 0.0;
    if (readPlainNumber(text, value))
        return value;
    const Reading reading(text);
    if (!reading.readsWhole())
        return std::nullopt;
    return reading.value();
}

double StringVal(QStringView text)
{
    double value = 0.0;
    if (readPlainNumber(text, value))
        return value;
    return Reading(text).value();
}

double StringVal(QLatin1StringView text)
{
    double value = 0.0;
    if (readPlainNumber(text, value))
        return value;
    return Reading(text).value();
}

double runCDbl(QStringView text)
{
    return StringVal(text);
}
