/*
 * Filters what goes into a numeric field in two stages that share no state. keyVerdict judges one
 * key by its code before it reaches the text; filterText later cleans a whole text, applying to
 * each character the same test that checkchar offers for a single one. The text filter first maps
 * characters to their ASCII forms one for one, so positions hold in both forms.
 */
#include "core/NumericFilter.h"

#include "core/FullWidth.h"
#include "core/InvisibleCharacters.h"

#include <Qt>
#include <array>
#include <utility>

namespace NumericFilter {

namespace {

constexpr int home = 1;
constexpr int end = 4;
constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int space = 32;
constexpr int plus = 43;
constexpr int comma = 44;
constexpr int minus = 45;
constexpr int point = 46;
constexpr int forwardDelete = 127;
constexpr int fullWidthComma = 0xFF0C;

// Home and End take the codes that the Mac keyboard gives them.
constexpr std::array<std::pair<int, int>, 13> editingKeyCodes{{
    {Qt::Key_Left, 28},
    {Qt::Key_Right, 29},
    {Qt::Key_Up, 30},
    {Qt::Key_Down, 31},
    {Qt::Key_Home, home},
    {Qt::Key_End, end},
    {Qt::Key_Backspace, backspace},
    {Qt::Key_Delete, forwardDelete},
    {Qt::Key_Tab, tab},
    {Qt::Key_Backtab, tab},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 3},
    {Qt::Key_Escape, 27},
}};

bool isDigit(int code)
{
    return code >= '0' && code <= '9';
}

// The arrow codes 28 to 31 run straight into the space, 32, so one range covers all five.
bool isArrowOrSpace(int code)
{
    return code >= 28 && code <= space;
}

bool isHomeOrEnd(int code)
{
    return code == home || code == end;
}

bool isSign(int code)
{
    return code == plus || code == minus;
}

QChar numericForm(QChar c)
{
    return isDecimalComma(c.unicode()) ? QChar(u'.') : asciiFromFullWidth(c);
}

int numericCode(int code)
{
    // A code that does not fit one UTF-16 unit is returned as it is, because the cast below would
    // wrap it: 0x10031 would become 0x31, the digit 1, and be kept.
    if (code < 0 || code > 0xFFFF)
        return code;
    return numericForm(QChar(char16_t(code))).unicode();
}

// The 1-based position of the first point of a text in its numeric forms; 0 when there is none.
int firstPointOf(const QString& forms)
{
    // indexOf gives -1 for no match, so adding 1 yields both the 1-based position and the 0 for
    // none.
    return int(forms.indexOf(QChar(u'.'))) + 1;
}

// checkchar for a code already in its numeric form, with the text's first point looked up once.
bool removed(int code, int position, int firstPoint, Settings settings)
{
    if (isDigit(code) || isArrowOrSpace(code) || code == backspace || code == forwardDelete)
        return false;
    // Only the first point stays: in "1.2.3" firstPoint is 2, so the point at 2 is kept and the
    // one at 4 is removed.
    if (code == point)
        return settings.integersOnly || firstPoint < position;
    if (isSign(code))
        return !settings.plusMinusAllowed || position != 1;
    // Tab, Home, End, return, enter and escape codes also end here: as keys keyVerdict may let
    // them through, but as characters in a text they are removed.
    return true;
}

} // namespace

int keyCode(const QString& key)
{
    return key.isEmpty() ? 0 : key.front().unicode();
}

bool isDecimalComma(int code)
{
    return code == comma || code == fullWidthComma;
}

QString keyString(int qtKey, const QString& text)
{
    // The table wins over the text that came with the key press, so Backspace gives code 8
    // whatever its text.
    for (const auto& [key, code] : editingKeyCodes) {
        if (key == qtKey)
            return QString(QChar(char16_t(code)));
    }
    return text;
}

KeyVerdict keyVerdict(int code, const QString& text, int selectionStart, Settings settings)
{
    // The code is compared as given, without numericForm; of the full-width forms only the comma
    // is recognised, further down.
    if (isDigit(code) || code == backspace || code == forwardDelete)
        return KeyVerdict::PassUnfiltered;
    // Keys that move the cursor or the selection, and the space, never need the flag.
    if (isArrowOrSpace(code) || isHomeOrEnd(code))
        return KeyVerdict::Pass;
    if (code == tab)
        return KeyVerdict::PassSilently;
    if (code == point || isDecimalComma(code)) {
        if (settings.integersOnly || text.contains(QChar(u'.')))
            return KeyVerdict::Swallow;
        return KeyVerdict::PassUnfiltered;
    }
    if (isSign(code)) {
        // selectionStart counts from 0, so this is the same place as position 1 in the text
        // filter.
        if (!settings.plusMinusAllowed || selectionStart != 0)
            return KeyVerdict::Swallow;
        return KeyVerdict::PassUnfiltered;
    }
    return KeyVerdict::Swallow;
}

QString numericForms(QStringView text)
{
    QString forms = text.toString();
    for (QChar& c : forms)
        c = numericForm(c);
    return forms;
}

bool checkchar(int code, int position, const QString& text, Settings settings)
{
    return removed(numericCode(code), position, firstPointOf(numericForms(text)), settings);
}

QString filterText(const QString& text, Settings settings)
{
    const QString forms = numericForms(withoutFormatCharacters(text));
    const int firstPoint = firstPointOf(forms);
    QString result;
    result.reserve(forms.size());
    for (qsizetype i = 0; i < forms.size(); ++i) {
        // Positions are those in forms, not in the result being built: in "a-5" the minus stands
        // at 2 and is removed even with signs allowed, which leaves "5".
        if (!removed(forms.at(i).unicode(), int(i) + 1, firstPoint, settings))
            result.append(forms.at(i));
    }
    return result;
}

} // namespace NumericFilter
