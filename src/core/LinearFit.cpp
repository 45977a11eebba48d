/*
 * Fits a line by least squares from sums centred on the means, and from three points on also gives
 * the confidence half width of its slope.
 */
#include "core/LinearFit.h"

#include "core/StudentT.h"

#include <cmath>
#include <cstddef>

std::optional<FittedLine> leastSquaresLine(std::span<const double> x, std::span<const double> y)
{
    const std::size_t n = x.size();
    if (n < 2 || y.size() != n)
        return std::nullopt;
    // Centred sums, which lose no digits to the size of the values.
    double meanX = 0.0;
    double meanY = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        meanX += x[i];
        meanY += y[i];
    }
    meanX /= double(n);
    meanY /= double(n);
    double sxx = 0.0;
    double sxy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        sxx += (x[i] - meanX) * (x[i] - meanX);
        sxy += (x[i] - meanX) * (y[i] - meanY);
    }
    // Negated so that a NaN sum is refused as well as 0, before anything is divided by it.
    if (!(sxx > 0.0))
        return std::nullopt;
    // For the points (1, 2), (2, 4), (3, 7), sxx is 2 and sxy is 5: the slope is 2.5 and the
    // intercept 13/3 - 5, about -0.67.
    FittedLine line{0.0, sxy / sxx, std::nullopt};
    line.intercept = meanY - line.slope * meanX;
    if (n >= 3) {
        double residuals = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double residual = y[i] - (line.intercept + line.slope * x[i]);
            residuals += residual * residual;
        }
        // At least 1 here, since two points leave no degree of freedom to divide by.
        const int degrees = int(n) - 2;
        const double standardError = std::sqrt(residuals / degrees / sxx);
        line.slopeHalfWidth95 = studentTQuantile(0.975, degrees) * standardError;
    }
    return line;
}
