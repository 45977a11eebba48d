#pragma once

#include <optional>
#include <span>

// A straight line fitted by least squares, y = intercept + slope × x, and the half width of the
// 95 % confidence interval of its slope by Student's t with n − 2 degrees of freedom.
struct FittedLine {
    double intercept;
    double slope;
    // From three points on; nullopt for two.
    std::optional<double> slopeHalfWidth95;
};

// The line through the points (x[i], y[i]); nullopt for fewer than two points, or where every x is
// the same.
std::optional<FittedLine> leastSquaresLine(std::span<const double> x, std::span<const double> y);
