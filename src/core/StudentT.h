#pragma once

// The quantile of Student's t distribution with that many degrees of freedom (1 or more): the t
// below which the probability lies, for a probability between 0.5 and 1. A 95 % interval takes
// studentTQuantile(0.975, n - 2) for a line fitted to n points.
double studentTQuantile(double probability, int degreesOfFreedom);
