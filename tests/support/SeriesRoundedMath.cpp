#include "SeriesRoundedMath.h"

#include "core/DoubleDouble.h"

#include <cmath>
#include <limits>

namespace {

// Where a term of a series no longer changes the sum's 106 bits.
constexpr double negligible = 0x1p-112;

// ln x for a finite x > 0.
Double2 logarithm(double x)
{
    // x = m · 2^k with m in [√½, √2), where ln m = 2 atanh s, s = (m − 1)/(m + 1), |s| < 0.172.
    int k = 0;
    double m = std::frexp(x, &k);
    if (m < 0x1.6a09e667f3bcdp-1) {
        m *= 2.0;
        --k;
    }
    const Double2 s = Double2{m - 1.0} / twoSum(m, 1.0);
    const Double2 s2 = s * s;
    Double2 power = s;
    Double2 series = s;
    for (int n = 3; n < 200; n += 2) {
        power = power * s2;
        const Double2 term = power / Double2{double(n)};
        series = series + term;
        if (std::fabs(term.hi) <= negligible * std::fabs(series.hi))
            break;
    }
    return Double2{double(k)} * ln2 + Double2{2.0} * series;
}

// e^t for a double-double t, rounded once.
double exponential(Double2 t)
{
    if (t.hi > 709.8)
        return std::numeric_limits<double>::infinity();
    if (t.hi < -745.2)
        return 0.0;
    // t = k ln 2 + r, |r| ≤ ½ ln 2; then e^r = (e^(r/2¹⁰))^(2¹⁰), from the series of
    // e^(r/2¹⁰) − 1, whose terms fall fast, squared ten times as u ↦ u (2 + u).
    constexpr int halvings = 10;
    const double k = std::floor(t.hi / ln2.hi + 0.5);
    const Double2 r = t - Double2{k} * ln2;
    const Double2 small = {std::ldexp(r.hi, -halvings), std::ldexp(r.lo, -halvings)};
    Double2 term = small;
    Double2 u = small;
    for (int n = 2; n < 40; ++n) {
        term = term * small / Double2{double(n)};
        u = u + term;
        if (std::fabs(term.hi) <= negligible * std::fabs(u.hi))
            break;
    }
    for (int i = 0; i < halvings; ++i)
        u = u * (Double2{2.0} + u);
    return std::ldexp((Double2{1.0} + u).hi, int(k));
}

} // namespace

double seriesPow(double base, double exponent)
{
    return exponential(Double2{exponent} * logarithm(base));
}

double seriesExp(double x)
{
    return exponential(Double2{x});
}

double seriesLog(double x)
{
    return logarithm(x).hi;
}
