#include "core/PastedNumber.h"

#include "core/InvisibleCharacters.h"

#include <array>

namespace {

constexpr char16_t minusSign = u'\u2212';

// The words of an age, which follow a number without a letter of the Latin alphabet.
constexpr std::array<QStringView, 3> ageWords{u"歳", u"才", u"か月"};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The flags a laboratory sets beside a value out of its range, longest first: high, low, abnormal.
constexpr std::array<QStringView, 11> flagWords{u"HH", u"LL", u"**", u"↑↑", u"↓↓", u"H",
                                                u"L",  u"*",  u"＊", u"↑",  u"↓"};

// The text without one flag at its end, or as it is where it ends in none. A letter is a flag
// only as a word of its own, after a blank or a digit, so that "mg/dL" keeps its L.
QStringView withoutFlag(QStringView text)
{
    for (const QStringView flag : flagWords) {
        if (!text.endsWith(flag) || text.size() == flag.size())
            continue;
        const QChar before = text[text.size() - flag.size() - 1];
        if (!isAsciiLetter(flag[0]) || before.isSpace() || isDigit(before))
            return text.chopped(flag.size()).trimmed();
    }
    return text;
}

// The text without one unit word at its end, or as it is where it ends in none.
QStringView withoutUnitWord(QStringView text)
{
    for (const QStringView word : ageWords) {
        if (text.endsWith(word))
            return text.chopped(word.size());
    }
    qsizetype start = text.size();
    bool letter = false;
    while (start > 0 && (isAsciiLetter(text[start - 1]) || text[start - 1] == u'/')) {
        --start;
        letter = letter || isAsciiLetter(text[start]);
    }
    return letter ? text.first(start) : text;
}

// The number in ASCII where the text is one plain number the settings allow, nullopt otherwise.
std::optional<QString> plainNumber(QStringView text, NumericFilter::Settings settings)
{
    QString number;
    qsizetype at = 0;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-' || text[0] == minusSign)) {
        if (!settings.plusMinusAllowed)
            return std::nullopt;
        number += text[0] == u'+' ? u'+' : u'-';
        ++at;
    }
    bool digit = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        const QChar c = text[at];
        if (isDigit(c)) {
            digit = true;
        } else if (c == u'.' && !point && !settings.integersOnly) {
            point = true;
        } else {
            return std::nullopt;
        }
        number += c;
    }
    if (!digit)
        return std::nullopt;
    return number;
}

} // namespace

std::optional<QString> pastedNumber(QStringView text, NumericFilter::Settings settings)
{
    if (holdsReorderingCharacter(text))
        return std::nullopt;
    const QString forms = NumericFilter::numericForms(withoutFormatCharacters(text));
    // A flag after the unit word or before it ("1.21 mg/dL H", "1.21 H mg/dL"), not both; a
    // letter at the end may be either ("1.21 * H").
    const QStringView flagged = QStringView(forms).trimmed();
    if (std::optional<QString> flagLast =
            plainNumber(withoutUnitWord(withoutFlag(flagged)).trimmed(), settings))
        return flagLast;
    return plainNumber(withoutFlag(withoutUnitWord(flagged).trimmed()), settings);
}
