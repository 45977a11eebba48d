#pragma once

#include "core/StringFormat.h"

// The patterns of the result fields, as every window and the command line show them.

// One decimal: mL/min (and mL/min/1.73 m²), a body-mass index.
inline constexpr NumberPattern oneDecimalPattern = numberPattern(u"**0.0");
// No decimals: a percentage.
inline constexpr NumberPattern wholeNumberPattern = numberPattern(u"**0");
// Two decimals: a body surface area, or an L/hr figure.
inline constexpr NumberPattern twoDecimalsPattern = numberPattern(u"*0.00");
