/*
 * Reads a yes-or-no text by comparing it whole with a fixed list; "y" or "true" gives nullopt, not
 * false, so a caller can refuse it.
 */
#include "commands/YesNoText.h"

#include "core/AsciiText.h"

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
        if (equalIgnoringCase(name, written))
            return choice;
    }
    return std::nullopt;
}
