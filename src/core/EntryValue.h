#pragma once

#include <QStringView>
#include <optional>

// How an entry's text is read.

// An entry counts as empty when it shows nothing at all; a text of blanks is not empty.
bool isEmptyEntry(QStringView text);

// The value of an entry's text when it is wholly one number above 0 that single precision holds
// (neither 0 nor infinite once narrowed); nullopt for anything else. Characters that show nothing
// are not read, so the value is that of the text the user sees; a text holding a character that
// reorders what is displayed is no number.
std::optional<double> positiveEntry(QStringView text);

// The value of an entry's text when it is wholly one number, read as above, that is a whole number
// of 0 or more ("10", "１０", "+3"); nullopt for anything else ("10.5", "-1", "1e400").
std::optional<double> wholeNumberEntry(QStringView text);
