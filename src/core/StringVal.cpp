#include "core/StringVal.h"

#include "core/FullWidth.h"

#include <QByteArray>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Decimal exponent of the first significant digit of a number that from_chars found out of range:
// above 0 it overflowed, below it underflowed.
long long leadingExponent(const QByteArray& number)
{
    qsizetype ePos = number.indexOf('e');
    if (ePos < 0)
        ePos = number.size();
    long long exponent = 0;
    if (ePos < number.size()) {
        const char* first = number.constData() + ePos + 1;
        const char* last = number.constData() + number.size();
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
    const QByteArray mantissa = number.left(ePos);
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

struct Scan {
    // The ASCII number, empty when the text holds none.
    QByteArray number;
    // Where the number's text ends.
    qsizetype end = 0;
};

Scan scanNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
        ++i;

    QByteArray number;
    auto at = [&](qsizetype k) { return k < n ? asciiFromFullWidth(text[k]) : QChar(); };

    qsizetype k = i;
    if (at(k) == u'+' || at(k) == u'-')
        number.append(char(at(k++).unicode()));
    bool digits = false;
    while (isDigit(at(k))) {
        number.append(char(at(k++).unicode()));
        digits = true;
    }
    if (at(k) == u'.') {
        number.append('.');
        ++k;
        while (isDigit(at(k))) {
            number.append(char(at(k++).unicode()));
            digits = true;
        }
    }
    if (!digits)
        return {};

    if (at(k) == u'e' || at(k) == u'E') {
        qsizetype e = k + 1;
        QByteArray exponent("e");
        if (at(e) == u'+' || at(e) == u'-')
            exponent.append(char(at(e++).unicode()));
        if (isDigit(at(e))) {
            while (isDigit(at(e)))
                exponent.append(char(at(e++).unicode()));
            number.append(exponent);
            k = e;
        }
    }
    return {number, k};
}

} // namespace

QByteArray StringValPrefix(QStringView text)
{
    return scanNumber(text).number;
}

bool StringValReadsWhole(QStringView text)
{
    const Scan scan = scanNumber(text);
    if (scan.number.isEmpty())
        return false;
    for (qsizetype i = scan.end; i < text.size(); ++i) {
        if (!isBlank(text[i]))
            return false;
    }
    return true;
}

double StringVal(QStringView text)
{
    const QByteArray number = StringValPrefix(text);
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
        value = leadingExponent(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != last) {
        value = 0.0;
    }
    return negative ? -value : value;
}

double runCDbl(QStringView text)
{
    return StringVal(text);
}
