// StringVal and runCDbl on any text: the number they read is the one the C library reads, in the C
// locale, from the number the text begins with (found here by the grammar StringVal reads), and
// that number is the longest the C library finds there. wholeStringVal reads the same number,
// exactly when nothing but blanks follows it, and Latin-1 text reads as the same characters in
// UTF-16 do.

#include "FuzzCheck.h"

#include "core/FullWidth.h"
#include "core/StringVal.h"

#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <locale.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using fuzz::describe;
using fuzz::quoted;
using fuzz::require;

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// [sign] digits [. digits] [e [sign] digits], with at least one digit before the exponent.
bool isPlainNumber(const QByteArray& number)
{
    qsizetype i = 0;
    const qsizetype n = number.size();
    const auto digitsFrom = [&] {
        const qsizetype start = i;
        while (i < n && isDigit(number[i]))
            ++i;
        return i - start;
    };
    if (i < n && (number[i] == '+' || number[i] == '-'))
        ++i;
    qsizetype mantissaDigits = digitsFrom();
    if (i < n && number[i] == '.') {
        ++i;
        mantissaDigits += digitsFrom();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < n && number[i] == 'e') {
        ++i;
        if (i < n && (number[i] == '+' || number[i] == '-'))
            ++i;
        if (digitsFrom() == 0)
            return false;
    }
    return i == n;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text after the blanks StringVal skips, in ASCII: full-width forms as theirs, the ideographic
// space as a space, any other character beyond ASCII as '#', which ends every number.
QByteArray asciiRest(QStringView text)
{
    QByteArray rest;
    for (const QChar c : text) {
        const char16_t ascii = asciiFromFullWidth(c).unicode();
        rest.append(ascii < 0x80 ? char(ascii) : ascii == u'\u3000' ? ' ' : '#');
    }
    const auto blanks = std::ranges::find_if_not(rest, isBlank) - rest.begin();
    return rest.mid(blanks);
}

// The number the text begins with: [sign] digits [. digits] [e [sign] digits], with a digit
// before the exponent and the exponent only where digits follow its mark, which is written 'e';
// empty where the text begins with no number.
QByteArray numberPrefix(const QByteArray& rest)
{
    qsizetype i = 0;
    const qsizetype n = rest.size();
    const auto digitsFrom = [&](qsizetype from) {
        while (from < n && isDigit(rest[from]))
            ++from;
        return from;
    };
    if (i < n && (rest[i] == '+' || rest[i] == '-'))
        ++i;
    const qsizetype integerEnd = digitsFrom(i);
    qsizetype end = integerEnd;
    if (end < n && rest[end] == '.')
        end = digitsFrom(end + 1);
    if (end == i || (end == i + 1 && integerEnd == i))
        return {};
    QByteArray number = rest.left(end);
    if (end < n && (rest[end] == 'e' || rest[end] == 'E')) {
        qsizetype digits = end + 1;
        if (digits < n && (rest[digits] == '+' || rest[digits] == '-'))
            ++digits;
        const qsizetype exponentEnd = digitsFrom(digits);
        if (exponentEnd > digits)
            number += 'e' + rest.mid(end + 1, exponentEnd - end - 1);
    }
    return number;
}

// Where strtod reads more than the decimal grammar (leading white space, hexadecimal, "inf" and
// "nan"), the length it reads says nothing about StringVal.
bool strtodReadsOnlyDecimal(const QByteArray& rest)
{
    if (rest.isEmpty())
        return true;
    if (std::isspace(static_cast<unsigned char>(rest[0])))
        return false;
    const qsizetype afterSign = (rest[0] == '+' || rest[0] == '-') ? 1 : 0;
    if (afterSign < rest.size() && std::isalpha(static_cast<unsigned char>(rest[afterSign])))
        return false;
    return !(rest.mid(afterSign).startsWith("0x") || rest.mid(afterSign).startsWith("0X"));
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void check(const QString& text)
{
    const double value = StringVal(text);
    require(sameBits(runCDbl(text), value), "runCDbl reads what StringVal reads", [&] {
        return quoted(text) + u": runCDbl "_s + describe(runCDbl(text)) + u", StringVal "_s +
               describe(value);
    });

    const QByteArray rest = asciiRest(text);
    const QByteArray prefix = numberPrefix(rest);
    const std::optional<double> whole = wholeStringVal(text);
    const bool onlyBlanksAfter =
        !prefix.isEmpty() && std::ranges::all_of(rest.mid(prefix.size()), isBlank);
    require(whole.has_value() == onlyBlanksAfter,
            "wholeStringVal reads a text exactly when only blanks follow its number",
            [&] { return quoted(text); });
    require(!whole || sameBits(*whole, value), "wholeStringVal reads what StringVal reads",
            [&] { return quoted(text) + u": wholeStringVal "_s + describe(*whole); });
    if (std::ranges::all_of(text, [](QChar c) { return c.unicode() <= 0xFF; })) {
        const QByteArray latin1 = text.toLatin1();
        const double latin1Value = StringVal(QLatin1StringView(latin1));
        require(sameBits(latin1Value, value), "Latin-1 text reads as the same characters do",
                [&] { return quoted(text) + u": as Latin-1 "_s + describe(latin1Value); });
    }

    if (prefix.isEmpty()) {
        require(sameBits(value, 0.0), "text without a number reads as 0",
                [&] { return quoted(text) + u" read as "_s + describe(value); });
    } else {
        require(isPlainNumber(prefix), "the prefix is a plain decimal number", [&] {
            return quoted(text) + u" gave the prefix "_s + QString::fromLatin1(prefix);
        });
        char* end = nullptr;
        const double expected = strtod_l(prefix.constData(), &end, cLocale());
        require(end == prefix.constData() + prefix.size(), "strtod reads the whole prefix", [&] {
            return QString::fromLatin1(prefix) + u": strtod stopped after "_s +
                   QString::number(end - prefix.constData()) + u" characters"_s;
        });
        require(sameBits(value, expected), "StringVal agrees with strtod to the bit", [&] {
            return quoted(text) + u" (prefix "_s + QString::fromLatin1(prefix) +
                   u"): StringVal "_s + describe(value) + u", strtod "_s + describe(expected);
        });
    }

    if (strtodReadsOnlyDecimal(rest)) {
        char* end = nullptr;
        strtod_l(rest.constData(), &end, cLocale());
        require(end - rest.constData() == prefix.size(), "the prefix is the longest number", [&] {
            return quoted(text) + u": prefix "_s + QString::fromLatin1(prefix) +
                   u", strtod read "_s + QString::fromLatin1(rest.left(end - rest.constData()));
        });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    check(fuzz::utf8Text(data, size));
    check(fuzz::utf16Text(data, size));
    return 0;
}
