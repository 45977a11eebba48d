#include "core/RoundedMath.h"

#include <cmath>
#include <limits>

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// A double-double: the unevaluated sum hi + lo, with |lo| at most half a unit of hi's last place.
struct Double2 {
    double hi = 0.0;
    double lo = 0.0;
};

// Sums and products with their rounding error, exactly (Knuth, Dekker). The build keeps every
// operation a single IEEE one (-ffp-contract=off), which these rely on.
Double2 twoSum(double a, double b)
{
    const double s = a + b;
    const double bb = s - a;
    const double error = (a - (s - bb)) + (b - bb);
    return {s, error};
}

Double2 quickTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

Double2 split(double a)
{
    // 2²⁷ + 1: the high half keeps 26 bits, the low half the rest.
    constexpr double splitter = 134217729.0;
    const double t = splitter * a;
    const double hi = t - (t - a);
    return {hi, a - hi};
}

Double2 twoProduct(double a, double b)
{
    const double p = a * b;
    const Double2 x = split(a);
    const Double2 y = split(b);
    const double error = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {p, error};
}

Double2 operator+(Double2 a, Double2 b)
{
    Double2 s = twoSum(a.hi, b.hi);
    const Double2 t = twoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = quickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return quickTwoSum(s.hi, s.lo);
}

Double2 operator-(Double2 a)
{
    return {-a.hi, -a.lo};
}

Double2 operator-(Double2 a, Double2 b)
{
    return a + -b;
}

Double2 operator*(Double2 a, Double2 b)
{
    Double2 p = twoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return quickTwoSum(p.hi, p.lo);
}

Double2 operator/(Double2 a, Double2 b)
{
    // Three quotient digits, each from the remainder the earlier ones leave.
    const double q1 = a.hi / b.hi;
    Double2 r = a - b * Double2{q1};
    const double q2 = r.hi / b.hi;
    r = r - b * Double2{q2};
    const double q3 = r.hi / b.hi;
    return Double2{quickTwoSum(q1, q2)} + Double2{q3};
}

// ln 2 to 106 bits.
constexpr Double2 ln2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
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

// e^t for a double-double t, scaled by 2^k apart: the result is mantissa · 2^k.
struct Scaled {
    Double2 mantissa;
    int k = 0;
};
Scaled exponential(Double2 t)
{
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
    return {Double2{1.0} + u, int(k)};
}

double rounded(const Scaled& value)
{
    // hi is hi + lo rounded to nearest already; scaling by a power of two is exact but where the
    // result leaves the normal range.
    return std::ldexp(value.mantissa.hi, value.k);
}

double roundedExpOf(Double2 t)
{
    // Beyond these e^t overflows, or is below half the least subnormal.
    if (t.hi > 709.8)
        return infinity;
    if (t.hi < -745.2)
        return 0.0;
    return rounded(exponential(t));
}

bool isInteger(double y)
{
    return std::floor(y) == y;
}

bool isOddInteger(double y)
{
    // Beyond 2⁵³ every double is even.
    return isInteger(y) && std::fabs(y) < 0x1p53 && std::fmod(y, 2.0) != 0.0;
}

// x^n for a finite x > 0 and an integer 0 < |n| ≤ 64, by squaring and multiplying: every product
// is exact where x^n itself has 54 bits or fewer, and rounded once at the end.
double integerPower(double x, int n)
{
    const bool reciprocal = n < 0;
    unsigned bits = unsigned(reciprocal ? -n : n);
    // Kept as a double-double with a separate power of two, so that no product overflows.
    int xScale = 0;
    Double2 square{std::frexp(x, &xScale)};
    Double2 result{1.0};
    long scale = 0;
    long squareScale = xScale;
    for (; bits != 0; bits >>= 1) {
        if (bits & 1u) {
            result = result * square;
            scale += squareScale;
        }
        if (bits > 1) {
            square = square * square;
            squareScale *= 2;
            int renormal = 0;
            const double hi = std::frexp(square.hi, &renormal);
            square = {hi, std::ldexp(square.lo, -renormal)};
            squareScale += renormal;
        }
    }
    if (reciprocal) {
        result = Double2{1.0} / result;
        scale = -scale;
    }
    int resultScale = 0;
    const double hi = std::frexp(result.hi, &resultScale);
    result = {hi, std::ldexp(result.lo, -resultScale)};
    scale += resultScale;
    if (scale > 1100)
        return infinity;
    if (scale < -1100)
        return 0.0;
    return rounded({result, int(scale)});
}

} // namespace

double roundedLog(double x)
{
    if (std::isnan(x) || x < 0.0)
        return notANumber;
    if (x == 0.0)
        return -infinity;
    if (std::isinf(x))
        return infinity;
    return logarithm(x).hi;
}

double roundedExp(double x)
{
    if (std::isnan(x))
        return x;
    return roundedExpOf(Double2{x});
}

double roundedPow(double base, double exponent)
{
    if (exponent == 0.0 || base == 1.0)
        return 1.0;
    if (std::isnan(base) || std::isnan(exponent))
        return notANumber;
    const bool odd = isOddInteger(exponent);
    if (std::isinf(exponent)) {
        const double magnitude = std::fabs(base);
        if (magnitude == 1.0)
            return 1.0;
        return (magnitude < 1.0) == (exponent > 0.0) ? 0.0 : infinity;
    }
    if (base == 0.0 || std::isinf(base)) {
        // 0^y and ∞^y: zero or infinity, with the base's sign for an odd integer exponent.
        const bool large = (base == 0.0) == (exponent < 0.0);
        const double magnitude = large ? infinity : 0.0;
        return odd ? std::copysign(magnitude, base) : magnitude;
    }
    if (base < 0.0) {
        if (!isInteger(exponent))
            return notANumber;
        const double magnitude = roundedPow(-base, exponent);
        return odd ? -magnitude : magnitude;
    }
    if (std::fabs(exponent) <= 64.0 && isInteger(exponent))
        return integerPower(base, int(exponent));
    return roundedExpOf(Double2{exponent} * logarithm(base));
}
