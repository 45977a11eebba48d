#pragma once

// pow, exp and log of the project's own, computed from IEEE 754 additions, multiplications and
// divisions alone (no C library call but the exact frexp, ldexp and floor), so that every system
// gives the same bits: a shown digit can never differ between Linux and Windows, whose C
// libraries round these functions differently in the last bit.
//
// Each is evaluated in doubles first, from tables, and that result is returned where it is
// certainly the correctly rounded one; otherwise (about one call in a thousand) in double-double
// arithmetic (about 106 bits), rounded once to the nearest double. The error before that rounding
// is below 2⁻⁹⁰ of the result, so the result is the correctly rounded one unless the exact value
// lies within 2⁻⁹⁰ of the half-way point between two doubles; pow with an integer exponent up to 64
// is computed by exact multiplications, so that an exact result (a power of a short number, a
// half-way case among them) is always rounded right. A result in the subnormal range (below 2⁻¹⁰²²
// in magnitude) may be one unit off. The special cases (zeros, infinities, NaN, negative bases) are
// those of C's pow, exp and log.
double roundedPow(double base, double exponent);
double roundedExp(double x);
double roundedLog(double x);
