#pragma once

#include <optional>
#include <string>

// The benchmarks' common table, in Markdown, so that scripts/bench.sh can join their outputs into
// one: what was measured, on which platform, the figure, what it is held against, and the goal.
namespace summary {

void printHeader();

struct Row {
    std::string measure;
    std::string platform;
    std::string figure;
    std::string reference = {};
    std::string ratio = {};
    std::string goal = {};
};
void printRow(const Row& row);

// A number with the given decimals, and a goal's verdict: "≤ 1.15: met" or "≤ 1.15: missed".
std::string fixed(double value, int decimals);
std::string verdict(double value, double limit, const std::string& limitText);

} // namespace summary
