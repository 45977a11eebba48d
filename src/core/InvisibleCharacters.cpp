/*
 * Finds or removes format characters (Unicode category Cf) in a text. The tests that need whole
 * characters and both removals share one walk, which joins surrogate pairs so that a character
 * outside the basic plane is judged by its own code point.
 */
#include "core/InvisibleCharacters.h"

#include <algorithm>

namespace {

// Calls take(c, units) for each character of the text, surrogate pairs taken whole.
template <class Take> void forEachCharacter(QStringView text, Take take)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        // A surrogate without its partner counts as a character of one unit, so malformed text is
        // still walked to its end and never read beyond it.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        take(c, text.mid(i, units));
        // The loop's increment takes one unit itself; a pair needs one more here.
        i += units - 1;
    }
}

template <class Drop> QString without(QStringView text, Drop drop)
{
    QString kept;
    kept.reserve(text.size());
    forEachCharacter(text, [&](char32_t c, QStringView units) {
        if (!drop(c))
            kept.append(units);
    });
    return kept;
}

bool showsNothing(char32_t c)
{
    return QChar::category(c) == QChar::Other_Format;
}

} // namespace

bool holdsFormatCharacter(QStringView text)
{
    // Most texts are settled by their code units alone.
    if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < firstFormatCharacter; }))
        return false;
    bool holds = false;
    forEachCharacter(text, [&holds](char32_t c, QStringView) { holds = holds || showsNothing(c); });
    return holds;
}

bool isReorderingCharacter(char32_t c)
{
    // These are format characters too, so showsNothing also holds for each of them.
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
           c == 0x200F || c == 0x061C;
}

bool holdsReorderingCharacter(QStringView text)
{
    bool holds = false;
    forEachCharacter(
        text, [&holds](char32_t c, QStringView) { holds = holds || isReorderingCharacter(c); });
    return holds;
}

QString withoutInvisibleCharacters(QStringView text)
{
    // U+200B is dropped, while U+202E stays because it reorders.
    return without(text, [](char32_t c) { return showsNothing(c) && !isReorderingCharacter(c); });
}

QString withoutFormatCharacters(QStringView text)
{
    return without(text, &showsNothing);
}
