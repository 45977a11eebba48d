#include "core/RuntimePow.h"

#include <cmath>

double RuntimePow(double base, double exponent)
{
    return std::pow(base, exponent);
}
