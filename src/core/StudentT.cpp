#include "core/StudentT.h"

#include "core/RoundedMath.h"

#include <cmath>
#include <limits>

namespace {

// ln Γ(x) for x a positive multiple of ½, as the t distribution's degrees of freedom give them:
// from Γ(m) = (m − 1)! and Γ(m + ½) = √π · ½ · 3⁄2 ⋯ (m − ½), by the project's own logarithm, so
// that every system gives the same bits (the C libraries' lgamma differ).
double logGammaOfHalfInteger(double x)
{
    constexpr double logSquareRootOfPi = 0.5723649429247001;
    const bool whole = std::floor(x) == x;
    double sum = whole ? 0.0 : logSquareRootOfPi;
    for (double factor = whole ? 1.0 : 0.5; factor < x; factor += 1.0)
        sum += roundedLog(factor);
    return sum;
}

// The continued fraction of the regularised incomplete beta function (modified Lentz), which
// converges quickly for x < (a + 1) / (a + b + 2).
double betaContinuedFraction(double a, double b, double x)
{
    constexpr double tiny = 1e-300;
    constexpr double epsilon = 1e-15;
    const auto floored = [](double value) { return std::fabs(value) < tiny ? tiny : value; };
    double c = 1.0;
    double d = 1.0 / floored(1.0 - (a + b) * x / (a + 1.0));
    double fraction = d;
    for (int m = 1; m <= 1000; ++m) {
        const double m2 = 2.0 * m;
        const double even = m * (b - m) * x / ((a + m2 - 1.0) * (a + m2));
        d = 1.0 / floored(1.0 + even * d);
        c = floored(1.0 + even / c);
        fraction *= d * c;
        const double odd = -(a + m) * (a + b + m) * x / ((a + m2) * (a + m2 + 1.0));
        d = 1.0 / floored(1.0 + odd * d);
        c = floored(1.0 + odd / c);
        const double step = d * c;
        fraction *= step;
        if (std::fabs(step - 1.0) < epsilon)
            break;
    }
    return fraction;
}

// The regularised incomplete beta function I_x(a, b).
double regularisedBeta(double a, double b, double x)
{
    if (x <= 0.0)
        return 0.0;
    if (x >= 1.0)
        return 1.0;
    const double front =
        roundedExp(logGammaOfHalfInteger(a + b) - logGammaOfHalfInteger(a) -
                   logGammaOfHalfInteger(b) + a * roundedLog(x) + b * roundedLog(1.0 - x));
    if (x < (a + 1.0) / (a + b + 2.0))
        return front * betaContinuedFraction(a, b, x) / a;
    return 1.0 - front * betaContinuedFraction(b, a, 1.0 - x) / b;
}

// P(T <= t) for t of 0 or more.
double upperHalfProbability(double t, double degrees)
{
    return 1.0 - 0.5 * regularisedBeta(degrees / 2.0, 0.5, degrees / (degrees + t * t));
}

} // namespace

double studentTQuantile(double probability, int degreesOfFreedom)
{
    const double degrees = degreesOfFreedom;
    double low = 0.0;
    double high = 1.0;
    while (upperHalfProbability(high, degrees) < probability)
        high *= 2.0;
    // Halved until the two ends are neighbouring doubles.
    for (int i = 0; i < 200 && high - low > std::numeric_limits<double>::epsilon() * high; ++i) {
        const double middle = (low + high) / 2.0;
        (upperHalfProbability(middle, degrees) < probability ? low : high) = middle;
    }
    return (low + high) / 2.0;
}
