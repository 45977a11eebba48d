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

// The ASCII number prefix that StringVal converts, after blanks and full-width forms are dealt
// with; empty when the text holds no number.
QByteArray StringValPrefix(QStringView text);

// True when the text, blanks before and after set aside, is one number of that form and nothing
// else: what StringVal reads of it is all there is to read.
bool StringValReadsWhole(QStringView text);

// What StringVal reads of a text that StringValReadsWhole accepts, with a single scan; nullopt
// for any other text.
std::optional<double> wholeStringVal(QStringView text);
