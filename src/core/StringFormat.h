#pragma once

#include <QString>

// Number to text by a pattern: "0" is a digit always shown, "." the decimal point, and "*" a
// leading digit that adds nothing when absent. Integer digits beyond the pattern are always shown.
// The last shown digit is rounded half away from zero on the exact binary value. A negative value
// carries a leading "-" unless it rounds to zero; non-finite values show "INF", "-INF" and "NAN".
// Characters other than '*', '0' and '.' are not part of any pattern the program uses and throw
// std::invalid_argument.
QString StringFormat(double value, QStringView pattern);
