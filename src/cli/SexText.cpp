/*
 * Looks the trimmed text up in a fixed table of whole words, so a mere prefix such as "fem" gives
 * nullopt.
 */
#include "cli/SexText.h"

#include <QString>
#include <array>
#include <utility>

std::optional<Sex> sexFromText(QStringView text)
{
    static constexpr std::array<std::pair<QStringView, Sex>, 8> names{{
        {u"male", Sex::Male},
        {u"m", Sex::Male},
        {u"男", Sex::Male},
        {u"男性", Sex::Male},
        {u"female", Sex::Female},
        {u"f", Sex::Female},
        {u"女", Sex::Female},
        {u"女性", Sex::Female},
    }};
    const QStringView name = text.trimmed();
    for (const auto& [written, sex] : names) {
        // Case is ignored here, so " F " is trimmed to "F" and matches "f".
        if (name.compare(written, Qt::CaseInsensitive) == 0)
            return sex;
    }
    return std::nullopt;
}
