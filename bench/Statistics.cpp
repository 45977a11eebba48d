/*
 * Sorts its own copy of the sample, then interpolates between neighbouring ranks.
 */
#include "Statistics.h"

#include <algorithm>
#include <cmath>

double percentile(std::vector<double> sample, double fraction)
{
    if (sample.empty())
        return 0.0;
    std::sort(sample.begin(), sample.end());
    // Linear interpolation between the two closest ranks.
    const double rank = fraction * double(sample.size() - 1);
    // Four values at fraction 0.5 give rank 1.5, halfway between sample[1] and sample[2].
    const auto below = std::size_t(std::floor(rank));
    const auto above = std::min(below + 1, sample.size() - 1);
    return sample[below] + (sample[above] - sample[below]) * (rank - double(below));
}
