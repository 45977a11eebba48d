#include "core/RuntimePow.h"

#include "core/RoundedMath.h"

double RuntimePow(double base, double exponent)
{
    // The project's own pow, the same in the last bit on every system.
    return roundedPow(base, exponent);
}
