/*
 * Rounds a value to what its pattern shows, by formatting it and reading the text back.
 */
#include "core/ResultText.h"

#include "core/StringFormat.h"
#include "core/StringVal.h"

double shownValue(double value, NumberPattern pattern)
{
    return StringVal(formattedNumber(value, pattern).text());
}
