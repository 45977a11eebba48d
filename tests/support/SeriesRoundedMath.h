#pragma once

// The project's pow, exp and log as they were first evaluated, kept as the reference the
// table-driven ones must agree with bit for bit: the series of atanh and of e^t in double-double
// arithmetic, without tables. For finite arguments whose results are neither special nor
// subnormal; seriesPow for a base > 0 and an exponent that is not an integer up to 64.
double seriesPow(double base, double exponent);
double seriesExp(double x);
double seriesLog(double x);
