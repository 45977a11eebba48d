#pragma once

#include "core/NumericFilter.h"

#include <QString>
#include <QStringView>
#include <optional>

// What a numeric field takes from a paste or a drop: the one plain number the text holds, or
// nothing. Filtering a pasted text character by character would turn a value copied from a
// report into another one ("6e1" into 61, "0.9-1.1" into 0.91); a paste is therefore taken whole
// or not at all.
//
// The text is first read as a typed one is: the characters that show nothing are left out (a text
// holding one that reorders what is displayed is refused), full-width digits, point and signs
// count as ASCII and a decimal comma as the point, and the blanks around it are set aside. Then
// one unit word after the number is dropped: a run of ASCII letters and slashes with a letter in
// it ("kg", "mg/dL"), or 歳, 才 or か月, with or without blanks before it, and one flag a
// laboratory sets beside a value out of its range, before the unit word or after it: *, ↑ or ↓ (or
// two of one), or H, L, HH or LL as a word of its own ("1.21 H", "1.21 mg/dL ↑"). What is left must
// be one plain number: an optional sign (+, - or the minus sign U+2212), digits and at most one
// point, with a digit at least; a sign only where the settings allow one, a point only where they
// allow decimals.
//
// Returns that number in ASCII ("−60 kg" gives "-60", " ６０．５ " gives "60.5"), or nullopt.
std::optional<QString> pastedNumber(QStringView text, NumericFilter::Settings settings);
