/*
 * Prints Markdown table rows to standard output and formats texts for their cells.
 */
#include "SummaryTable.h"

#include <cstdio>

namespace summary {

void printHeader()
{
    std::printf("| Measure | Platform | Figure | Reference | Ratio | Goal |\n");
    std::printf("|---|---|---:|---:|---:|---|\n");
}

void printRow(const Row& row)
{
    std::printf("| %s | %s | %s | %s | %s | %s |\n", row.measure.c_str(), row.platform.c_str(),
                row.figure.c_str(), row.reference.c_str(), row.ratio.c_str(), row.goal.c_str());
    // Each row leaves the buffer at once, so an abrupt end later cannot lose it.
    std::fflush(stdout);
}

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string verdict(double value, double limit, const std::string& limitText)
{
    // A value equal to the limit is met; NaN compares false and is missed.
    return "≤ " + limitText + (value <= limit ? ": met" : ": missed");
}

} // namespace summary
