#pragma once

#include <QLatin1StringView>
#include <QStringView>
#include <optional>

// Text to number, as the pages read their fields. Locale-independent: leading blanks are skipped,
// then the longest prefix of the form [sign] digits [. digits] [e [sign] digits] is the number
// (the exponent only when digits follow it); the rest of the text is ignored. Text that holds no
// number gives 0. Full-width digits, point and signs read as their ASCII forms.
double StringVal(QStringView text);

// The same conversion of Latin-1 text, such as a number the program formatted itself.
double StringVal(QLatin1StringView text);

// The same conversion, under the name the popup menu's reading uses.
double runCDbl(QStringView text);

// What StringVal reads of a text that, blanks before and after set aside, is one number of that
// form and nothing else, with a single scan; nullopt for any other text.
std::optional<double> wholeStringVal(QStringView text);
