#include "core/EntryValue.h"

#include "core/Equations.h"
#include "core/InvisibleCharacters.h"
#include "core/StringVal.h"

#include <cmath>

bool isEmptyEntry(QStringView text)
{
    return withoutInvisibleCharacters(text).isEmpty();
}

namespace {

// The number the text the user sees is wholly made of; nullopt when it is not one number.
std::optional<double> wholeTextNumber(QStringView text)
{
    const QString visible = withoutInvisibleCharacters(text);
    // A text that is displayed in another order than it is read is no number.
    if (holdsReorderingCharacter(visible) || !StringValReadsWhole(visible))
        return std::nullopt;
    return StringVal(visible);
}

} // namespace

std::optional<double> positiveEntry(QStringView text)
{
    const std::optional<double> value = wholeTextNumber(text);
    if (!value || !(*value > 0.0))
        return std::nullopt;
    // The equations take the value in single precision: one that narrows to 0 or infinity there
    // would give a result the user did not ask for.
    const float single = toSingle(*value);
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

float entryValue(QStringView text)
{
    return toSingle(StringVal(withoutInvisibleCharacters(text)));
}
