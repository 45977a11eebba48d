#pragma once

// base raised to the power exponent, in double precision.
double RuntimePow(double base, double exponent);
