#include "core/EntryValue.h"

#include "core/Equations.h"
#include "core/InvisibleCharacters.h"
#include "core/StringVal.h"

#include <cmath>

bool isEmptyEntry(QStringView text)
{
    return withoutInvisibleCharacters(text).isEmpty();
}

std::optional<double> positiveEntry(QStringView text)
{
    const QString visible = withoutInvisibleCharacters(text);
    // A text that is displayed in another order than it is read is no number.
    if (holdsReorderingCharacter(visible) || !StringValReadsWhole(visible))
        return std::nullopt;
    const double value = StringVal(visible);
    // The equations take the value in single precision: one that narrows to 0 or infinity there
    // would give a result the user did not ask for.
    if (!(value > 0.0))
        return std::nullopt;
    const float single = toSingle(value);
    if (single == 0.0f || std::isinf(single))
        return std::nullopt;
    return value;
}

float entryValue(QStringView text)
{
    return toSingle(StringVal(withoutInvisibleCharacters(text)));
}
