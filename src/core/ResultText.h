#pragma once

#include <QString>

// The texts of the result fields, as every window and the command line show them.

// One decimal, "**0.0": a weight in kg, a body-mass index.
QString oneDecimalText(double value);

// mL/min (and mL/min/1.73 m²), with one decimal.
QString mlPerMinText(double value);

// Two decimals, "*0.00": a body surface area, or an L/hr figure.
QString twoDecimalsText(double value);

// An estimate's L/hr figure, from its single value as it is shown.
QString litresPerHourText(float estimate);
