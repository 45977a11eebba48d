/*
 * Matches the trimmed text against a small table, case aside: blank text counts as no, while an
 * unknown word such as "true" gives nullopt rather than no.
 */
#include "cli/YesNoText.h"

#include <array>
#include <utility>

std::optional<bool> yesNoFromText(QStringView text)
{
    static constexpr std::array<std::pair<QStringView, bool>, 5> names{{
        {u"", false},
        {u"0", false},
        {u"no", false},
        {u"1", true},
        {u"yes", true},
    }};
    const QStringView name = text.trimmed();
    for (const auto& [written, choice] : names) {
        if (name.compare(written, Qt::CaseInsensitive) == 0)
            return choice;
    }
    return std::nullopt;
}
