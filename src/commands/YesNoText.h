#pragma once

#include <QStringView>
#include <optional>

// A choice as a spreadsheet or a command line writes it: 1 or yes, 0 or no (any case), blanks
// around set aside; an empty text is no. nullopt for anything else.
std::optional<bool> yesNoFromText(QStringView text);

// What an option given without a value stands for.
inline constexpr QStringView givenChoiceText = u"yes";
