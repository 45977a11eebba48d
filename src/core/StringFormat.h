#pragma once

#include <QString>
#include <QStringView>
#include <compare>
#include <stdexcept>
#include <string>
#include <string_view>

// Number to text by a pattern: "0" is a digit always shown, "." the decimal point, and "*" a
// leading digit that adds nothing when absent. Integer digits beyond the pattern are always shown.
// The last shown digit is rounded half away from zero on the exact binary value. A negative value
// carries a leading "-" unless it rounds to zero; non-finite values show "INF", "-INF" and "NAN".
// Characters other than '*', '0' and '.' are not part of any pattern the program uses and throw
// std::invalid_argument.
QString StringFormat(double value, QStringView pattern);

// A pattern as it is read: the integer digits always shown, and the decimals.
struct NumberPattern {
    int minIntegerDigits = 0;
    int decimals = 0;
};

// The pattern's text read, at compile time for the program's own patterns.
constexpr NumberPattern numberPattern(std::u16string_view pattern)
{
    NumberPattern result;
    bool afterPoint = false;
    for (const char16_t c : pattern) {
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

// The same by a pattern read already.
QString StringFormat(double value, NumberPattern pattern);

// StringFormat's text, which is ASCII, appended to text: for output written as bytes.
void appendFormatted(std::string& text, double value, NumberPattern pattern);

// The value StringFormat's text reads as (StringVal): what a decision that must agree with the
// digits shown looks at. Worked out from the digits themselves, without the text, where they are
// few enough to be read exactly.
double shownValue(double value, NumberPattern pattern);

// shownValue compared with limit, a whole number. Rounding the last shown digit moves a value by
// half a unit at most: a value a whole unit or more from the limit is on its side, and only one
// closer is rounded to see.
std::partial_ordering shownComparedWith(double value, NumberPattern pattern, double limit);
