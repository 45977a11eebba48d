#pragma once

// base raised to the power exponent, in double precision, correctly rounded (roundedPow).
double RuntimePow(double base, double exponent);
