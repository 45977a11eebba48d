// The numeric field's text filter on any text and all four settings: read without the characters
// that show nothing, and with decimal commas as points, it keeps exactly the digits, the blank and
// editing codes, a sign in first place and the first point; a second pass changes nothing, the
// text never grows, and characters that show nothing never change the result.

#include "FuzzCheck.h"

#include "core/FullWidth.h"
#include "core/NumericFilter.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace {

using fuzz::quoted;
using fuzz::require;
using NumericFilter::Settings;

// Digits, the arrow codes 28 to 31, the space, backspace and forward delete.
bool alwaysKept(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= 28 && c <= 32) || c == 8 || c == 127;
}

bool isSign(char16_t c)
{
    return c == u'+' || c == u'-';
}

// The text as it shows: every code point of the Unicode category Format (Cf) left out. Unpaired
// surrogates become U+FFFD, which the filter removes as it removes them.
QString shownText(const QString& text)
{
    QList<char32_t> shown;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::category(c) != QChar::Other_Format)
            shown.append(c);
    }
    return QString::fromUcs4(shown.constData(), shown.size());
}

// Full-width digits, point and signs as ASCII, a comma or full-width comma as the point.
QString numericForms(const QString& text)
{
    QString forms = asciiFromFullWidth(text);
    forms.replace(u',', u'.');
    forms.replace(u'\uFF0C', u'.');
    return forms;
}

// What the filter should leave, from its description rather than its code.
QString expectedFilter(const QString& text, Settings settings)
{
    const QString forms = numericForms(shownText(text));
    const qsizetype firstPoint = forms.indexOf(u'.');
    QString kept;
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const char16_t c = forms[i].unicode();
        const bool leadingSign = i == 0 && isSign(c) && settings.plusMinusAllowed;
        const bool keptPoint = i == firstPoint && !settings.integersOnly;
        if (alwaysKept(c) || leadingSign || keptPoint)
            kept += forms[i];
    }
    return kept;
}

void check(const QString& text, Settings settings)
{
    const QString filtered = NumericFilter::filterText(text, settings);
    const auto where = [&] {
        return quoted(text) + u" (integers only "_s + QString::number(settings.integersOnly) +
               u", sign allowed "_s + QString::number(settings.plusMinusAllowed) + u") gave "_s +
               quoted(filtered);
    };
    require(filtered.size() <= text.size(), "the filter never makes the text longer", where);
    require(NumericFilter::filterText(filtered, settings) == filtered,
            "a second pass changes nothing", where);
    require(NumericFilter::filterText(shownText(text), settings) == filtered,
            "characters that show nothing change nothing", where);

    qsizetype points = 0;
    for (qsizetype i = 0; i < filtered.size(); ++i) {
        const char16_t c = filtered[i].unicode();
        if (c == u'.') {
            ++points;
        } else if (isSign(c)) {
            require(i == 0 && settings.plusMinusAllowed, "a sign stays only in first place", where);
        } else {
            require(alwaysKept(c), "only digits, blanks and editing codes stay", where);
        }
    }
    require(points <= (settings.integersOnly ? 0 : 1), "one point at most, none for integers",
            where);

    const QString expected = expectedFilter(text, settings);
    require(filtered == expected, "the filter keeps what it should",
            [&] { return where() + u", expected "_s + quoted(expected); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzz::checkFieldTexts(data, size, check);
}
