#pragma once

#include <vector>

// Order statistics of a sample of timings; an empty sample gives 0.
double percentile(std::vector<double> sample, double fraction);
inline double median(const std::vector<double>& sample)
{
    return percentile(sample, 0.5);
}
