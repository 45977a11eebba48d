// The numeric field's paste rule on any text and all four settings, against an independent
// reading of "one plain number": the text as it shows (without the characters of the Unicode
// category Format, none of them one that reorders the display), full-width digits, point and
// signs as ASCII, commas as points, then matched whole by a regular expression: blanks, a sign, a
// number of digits with one point at most, blanks, one unit word at most and one laboratory flag
// at most, before or after it (a letter flag after a blank or a digit), blanks. What the rule
// accepts the field's filter keeps as it is, and the field's check reads as one number.

#include "FuzzCheck.h"

#include "core/NumericFilter.h"
#include "core/PastedNumber.h"
#include "core/StringVal.h"

#include <QList>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using fuzz::quoted;
using fuzz::require;
using NumericFilter::Settings;

bool reordersTheDisplay(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

// The text as typing reads it, or nullopt for one that is displayed in another order than read.
std::optional<QString> readAsTyped(const QString& text)
{
    QList<char32_t> shown;
    for (const char32_t c : text.toUcs4()) {
        if (reordersTheDisplay(c))
            return std::nullopt;
        if (QChar::category(c) == QChar::Other_Format)
            continue;
        if (c >= 0xFF10 && c <= 0xFF19)
            shown.append(U'0' + (c - 0xFF10));
        else if (c == 0xFF0E || c == 0xFF0C || c == U',')
            shown.append(U'.');
        else if (c == 0xFF0B)
            shown.append(U'+');
        else if (c == 0xFF0D)
            shown.append(U'-');
        else
            shown.append(c);
    }
    return QString::fromUcs4(shown.constData(), shown.size());
}

std::optional<QString> expectedNumber(const QString& text, Settings settings)
{
    const std::optional<QString> typed = readAsTyped(text);
    if (!typed)
        return std::nullopt;
    // Blanks as QChar::isSpace has them: the separators and the controls 9 to 13 and 0x85.
    static const QString blanks = uR"([\p{Z}\t\n\x0B\f\r\x{85}]*)"_s;
    static const QString unit = uR"((?:[A-Za-z/]*[A-Za-z][A-Za-z/]*|歳|才|か月))"_s;
    static const QString flag =
        uR"((?:(?<=[0-9\p{Z}\t\n\x0B\f\r\x{85}])(?:HH|LL|H|L)|\*\*|↑↑|↓↓|\*|＊|↑|↓))"_s;
    static const QRegularExpression plainNumber(
        u"^"_s + blanks + uR"(([+\-\x{2212}]?)([0-9]*(?:\.[0-9]*)?))"_s + blanks + u"(?:"_s + flag +
        blanks + unit + u"?|"_s + unit + u"?"_s + blanks + flag + u"?)"_s + blanks + u"$"_s);
    const QRegularExpressionMatch match = plainNumber.match(*typed);
    if (!match.hasMatch())
        return std::nullopt;
    const QString sign = match.captured(1);
    const QString digits = match.captured(2);
    if (!digits.contains(QRegularExpression(u"[0-9]"_s)))
        return std::nullopt;
    if ((!sign.isEmpty() && !settings.plusMinusAllowed) ||
        (digits.contains(u'.') && settings.integersOnly))
        return std::nullopt;
    return (sign == u"+"_s ? sign : sign.isEmpty() ? QString() : u"-"_s) + digits;
}

void check(const QString& text, Settings settings)
{
    const std::optional<QString> number = pastedNumber(text, settings);
    const std::optional<QString> expected = expectedNumber(text, settings);
    const auto where = [&] {
        return quoted(text) + u" (integers only "_s + QString::number(settings.integersOnly) +
               u", sign allowed "_s + QString::number(settings.plusMinusAllowed) + u") gave "_s +
               (number ? quoted(*number) : u"refusal"_s) + u", expected "_s +
               (expected ? quoted(*expected) : u"refusal"_s);
    };
    require(number == expected, "a paste is taken whole when it is one plain number", where);
    if (!number)
        return;
    require(NumericFilter::filterText(*number, settings) == *number,
            "the field's filter keeps what a paste gives", where);
    require(wholeStringVal(*number).has_value(), "the field's check reads it as one number", where);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::checkFieldTexts(data, size, check);
}
