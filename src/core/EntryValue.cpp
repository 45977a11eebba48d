#include "core/EntryValue.h"

#include "core/Equations.h"
#include "core/InvisibleCharacters.h"
#include "core/StringVal.h"

#include <cmath>

namespace {

// The text the user sees, and where that is the text itself (nearly always), no copy of it.
class VisibleText {
public:
    explicit VisibleText(QStringView text)
        : text(text)
        , plain(!holdsFormatCharacter(text))
    {
        if (!plain) {
            visible = withoutInvisibleCharacters(text);
            this->text = visible;
        }
    }

    QStringView view() const { return text; }
    // A text that is displayed in another order than it is read.
    bool reorders() const { return !plain && holdsReorderingCharacter(text); }

private:
    QString visible;
    QStringView text;
    // Nothing in it shows nothing, and so nothing reorders it.
    bool plain;
};

} // namespace

bool isEmptyEntry(QStringView text)
{
    // A first character before the first one that shows nothing is seen.
    if (!text.isEmpty() && text.front().unicode() < firstFormatCharacter)
        return false;
    return VisibleText(text).view().isEmpty();
}

namespace {

// The number the text the user sees is wholly made of; nullopt when it is not one number.
std::optional<double> wholeTextNumber(QStringView text)
{
    // A text that reads whole as it is holds no character that shows nothing, so it is what the
    // user sees: most texts are read once, as they are.
    if (std::optional<double> value = wholeStringVal(text))
        return value;
    const VisibleText visible(text);
    // A text that is displayed in another order than it is read is no number.
    if (visible.reorders())
        return std::nullopt;
    return wholeStringVal(visible.view());
}

} // namespace

std::optional<double> positiveEntry(QStringView text)
{
    const std::optional<double> read = wholeTextNumber(text);
    if (!read)
        return std::nullopt;
    const double value = *read;
    // The equations take the value in single precision: one that narrows to 0 or infinity there
    // would give a result the user did not ask for.
    if (!(value > 0.0))
        return std::nullopt;
    const float single = toSingle(value);
    if (single == 0.0f || std::isinf(single))
        return std::nullopt;
    return value;
}

std::optional<double> wholeNumberEntry(QStringView text)
{
    const std::optional<double> value = wholeTextNumber(text);
    if (!value || !std::isfinite(*value) || *value < 0.0 || std::trunc(*value) != *value)
        return std::nullopt;
    // "-0" is 0.
    return *value + 0.0;
}
