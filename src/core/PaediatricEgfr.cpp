/*
 * Evaluates the paediatric equations as stateless functions that check none of their inputs. The
 * result of referenceCreatinine is passed by the caller into paediatricEgfrCreatinine, which
 * applies youngChildFactor itself; the other two markers need neither height nor age.
 */
#include "core/PaediatricEgfr.h"

#include "core/RoundedMath.h"
#include "core/RuntimePow.h"

#include <array>

namespace {

// The coefficients of x⁵ down to the constant.
using Polynomial = std::array<double, 6>;
constexpr Polynomial boysReference{-1.259, 7.815, -18.57, 21.39, -11.71, 2.628};
constexpr Polynomial girlsReference{-4.536, 27.16, -63.47, 72.43, -40.06, 8.778};

} // namespace

double referenceCreatinine(Sex sex, double height)
{
    const Polynomial& c = sex == Sex::Female ? girlsReference : boysReference;
    // The coefficients expect metres: a boy of 100 cm gives x = 1, so his coefficients simply add
    // up to 0.294 mg/dL.
    const double x = height / 100.0;
    // Term by term, from the highest power, as the polynomial is written.
    const double fifth = c[0] * RuntimePow(x, 5.0);
    const double fourth = c[1] * RuntimePow(x, 4.0);
    const double third = c[2] * RuntimePow(x, 3.0);
    const double second = c[3] * RuntimePow(x, 2.0);
    const double first = c[4] * x;
    double sum = fifth + fourth;
    sum = sum + third;
    sum = sum + second;
    sum = sum + first;
    return sum + c[5];
}

double youngChildFactor(double ageInMonths)
{
    // The age must be above 0 for the logarithm; at 1 month it is 0 and the factor is 0.656.
    const double logarithm = roundedLog(ageInMonths);
    const double scaled = 0.107 * logarithm;
    return scaled + 0.656;
}

double paediatricEgfrCreatinine(double referenceCreatinine, double creatinine, double ageInMonths)
{
    const double ratio = referenceCreatinine / creatinine;
    const double scaled = 110.2 * ratio;
    const double estimate = scaled + 2.93;
    // Exactly 24 months takes no factor; it would be about 0.996 there, so the step is small.
    if (ageInMonths < youngChildMonths)
        return estimate * youngChildFactor(ageInMonths);
    return estimate;
}

double paediatricEgfrCystatinC(double cystatinC)
{
    const double quotient = 104.1 / cystatinC;
    // Negative once cystatin C passes about 13.35 (104.1 ÷ 7.80); the value is returned unclamped,
    // so callers must test it.
    return quotient - 7.80;
}

double paediatricEgfrBeta2Microglobulin(double beta2Microglobulin)
{
    const double quotient = 149.0 / beta2Microglobulin;
    return quotient + 9.15;
}
