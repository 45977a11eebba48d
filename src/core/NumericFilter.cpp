#include "core/NumericFilter.h"

#include "core/FullWidth.h"

#include <Qt>
#include <array>
#include <utility>

namespace NumericFilter {

namespace {

constexpr int backspace = 8;
constexpr int tab = 9;
constexpr int space = 32;
constexpr int plus = 43;
constexpr int minus = 45;
constexpr int point = 46;
constexpr int forwardDelete = 127;

constexpr std::array<std::pair<int, int>, 11> editingKeyCodes{{
    {Qt::Key_Left, 28},
    {Qt::Key_Right, 29},
    {Qt::Key_Up, 30},
    {Qt::Key_Down, 31},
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

// Arrows and the space move or add blanks; they never need the flag.
bool isArrowOrSpace(int code)
{
    return code >= 28 && code <= space;
}

bool isSign(int code)
{
    return code == plus || code == minus;
}

} // namespace

int keyCode(const QString& key)
{
    return key.isEmpty() ? 0 : key.front().unicode();
}

QString keyString(int qtKey, const QString& text)
{
    for (const auto& [key, code] : editingKeyCodes) {
        if (key == qtKey)
            return QString(QChar(char16_t(code)));
    }
    return text;
}

KeyVerdict keyVerdict(int code, const QString& text, int selectionStart, Settings settings)
{
    if (isDigit(code) || code == backspace || code == forwardDelete)
        return KeyVerdict::PassUnfiltered;
    if (isArrowOrSpace(code))
        return KeyVerdict::Pass;
    if (code == tab)
        return KeyVerdict::PassSilently;
    if (code == point) {
        if (settings.integersOnly || text.contains(QChar(u'.')))
            return KeyVerdict::Swallow;
        return KeyVerdict::PassUnfiltered;
    }
    if (isSign(code)) {
        if (!settings.plusMinusAllowed || selectionStart != 0)
            return KeyVerdict::Swallow;
        return KeyVerdict::PassUnfiltered;
    }
    return KeyVerdict::Swallow;
}

bool checkchar(int code, int position, const QString& text, Settings settings)
{
    if (isDigit(code) || isArrowOrSpace(code) || code == backspace || code == forwardDelete)
        return false;
    if (code == point) {
        if (settings.integersOnly)
            return true;
        const int firstPoint = int(text.indexOf(QChar(u'.'))) + 1;
        return firstPoint < position;
    }
    if (isSign(code))
        return !settings.plusMinusAllowed || position != 1;
    return true;
}

QString filterText(const QString& text, Settings settings)
{
    const QString ascii = asciiFromFullWidth(text);
    QString result;
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        if (!checkchar(ascii.at(i).unicode(), int(i) + 1, ascii, settings))
            result.append(ascii.at(i));
    }
    return result;
}

} // namespace NumericFilter
