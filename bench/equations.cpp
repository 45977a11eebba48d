// The four equations without any window: the equation alone, and with what a calculation adds
// around it (the three field texts read as numbers, the two results formatted); and one call of
// the project's pow, exp and log with the equations' arguments, against the series evaluation they
// had before their tables and against the C library's.
//
// clcr-bench-equations [--summary-table] [Google Benchmark options]
// --summary-table prints the results as rows of the benchmarks' common table.

#include "core/Equations.h"
#include "SeriesRoundedMath.h"
#include "SummaryTable.h"
#include "core/RoundedMath.h"
#include "core/StringFormat.h"
#include "core/StringVal.h"

#include <QString>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Page {
    const char* name;
    std::array<const char16_t*, 3> fields;
    float (*estimate)(float, float, float);
};

// The worked examples of the documentation's screenshots.
const Page pages[] = {
    {"Cockcroft & Gault",
     {u"60", u"50", u"0.8"},
     [](float age, float weight, float creatinine) {
         return cockcroftGault(age, weight, creatinine, 1.0f).estimate;
     }},
    {"Jelliffe",
     {u"60", u"50", u"0.8"},
     [](float age, float weight, float creatinine) {
         return jelliffe(age, weight, creatinine, 1.0f).estimate;
     }},
    {"Sanaka",
     {u"50", u"4.0", u"0.8"},
     [](float weight, float albumin, float creatinine) {
         return sanaka(Sex::Male, weight, albumin, creatinine).estimate;
     }},
    {"paediatric",
     {u"100", u"16", u"0.4"},
     [](float height, float weight, float creatinine) {
         return paediatric(height, weight, creatinine).estimate;
     }},
};

void equationAlone(benchmark::State& state, const Page& page)
{
    float first = float(StringVal(QString::fromUtf16(page.fields[0])));
    float second = float(StringVal(QString::fromUtf16(page.fields[1])));
    float third = float(StringVal(QString::fromUtf16(page.fields[2])));
    for (auto _ : state) {
        // The inputs are read anew each time, so that nothing is worked out once for all.
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        benchmark::DoNotOptimize(third);
        benchmark::DoNotOptimize(page.estimate(first, second, third));
    }
}

void readCalculateAndFormat(benchmark::State& state, const Page& page)
{
    std::array<QString, 3> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = QString::fromUtf16(page.fields[i]);
    for (auto _ : state) {
        const float estimate = page.estimate(float(StringVal(texts[0])), float(StringVal(texts[1])),
                                             float(StringVal(texts[2])));
        benchmark::DoNotOptimize(StringFormat(double(estimate), u"**0.0"));
        benchmark::DoNotOptimize(StringFormat(litresPerHour(estimate), u"*0.00"));
    }
}

// A power the equations take: the exponent, and the entries' range and step as the fields give
// them (single precision).
struct Power {
    const char* name;
    double exponent;
    double low;
    double high;
    double step;
};

const Power powers[] = {
    {"creatinine^-1.094", -1.094, 0.4, 3.0, 0.01},
    {"age^-0.287", -0.287, 18.0, 95.0, 1.0},
    {"cystatin^-1.019", -1.019, 0.5, 3.0, 0.01},
    {"weight^0.425", 0.425, 10.0, 100.0, 0.1},
    {"height^0.725", 0.725, 50.0, 190.0, 1.0},
    {"(creatinine/0.7)^-0.241", -0.241, 0.4 / 0.7, 1.0, 0.01 / 0.7},
    {"(creatinine/0.9)^-1.200", -1.200, 1.0, 3.0 / 0.9, 0.01 / 0.9},
    {"height^5", 5.0, 0.5, 1.9, 0.01},
};

// The bases of a power in turn, and the ages of 0.996^age and 0.9938^age.
std::vector<double> basesOf(const Power& power)
{
    std::vector<double> bases;
    for (double base = power.low; base <= power.high; base += power.step)
        bases.push_back(double(float(base)));
    return bases;
}

const std::vector<double> ages = basesOf({"", 0.0, 18.0, 95.0, 1.0});

using PowFunction = double (*)(double, double);

const std::pair<const char*, PowFunction> powFunctions[] = {
    {"roundedPow", roundedPow},
    {"previous series pow", seriesPow},
    {"C library pow", [](double base, double exponent) { return std::pow(base, exponent); }},
};

// One call per iteration, the arguments in turn.
void powOfBases(benchmark::State& state, PowFunction function, std::vector<double> bases,
                double exponent)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(bases[i], exponent));
        i = i + 1 == bases.size() ? 0 : i + 1;
    }
}

void powOfAges(benchmark::State& state, PowFunction function, double base)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(base, ages[i]));
        i = i + 1 == ages.size() ? 0 : i + 1;
    }
}

void registerPowers()
{
    for (const auto& [functionName, function] : powFunctions) {
        // The series evaluation had the integer powers' path of today's.
        for (const Power& power : powers) {
            if (function == seriesPow && std::floor(power.exponent) == power.exponent)
                continue;
            benchmark::RegisterBenchmark((std::string(functionName) + ", " + power.name).c_str(),
                                         powOfBases, function, basesOf(power), power.exponent);
        }
        for (const double base : {0.996, 0.9938}) {
            benchmark::RegisterBenchmark(
                (std::string(functionName) + ", " + QByteArray::number(base).toStdString() + "^age")
                    .c_str(),
                powOfAges, function, base);
        }
    }
}

// Each run as a row of the common table.
class SummaryReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override
    {
        summary::printHeader();
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            summary::printRow({run.benchmark_name(), "—",
                               summary::fixed(run.GetAdjustedRealTime(), 1) + " " +
                                   benchmark::GetTimeUnitString(run.time_unit)});
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    for (const Page& page : pages) {
        benchmark::RegisterBenchmark((std::string("Equation alone, ") + page.name).c_str(),
                                     equationAlone, page);
        benchmark::RegisterBenchmark(
            (std::string("Fields read, equation, results formatted, ") + page.name).c_str(),
            readCalculateAndFormat, page);
    }

    registerPowers();

    bool summaryTable = false;
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--summary-table") == 0)
            summaryTable = true;
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    SummaryReporter table;
    if (summaryTable)
        benchmark::RunSpecifiedBenchmarks(&table);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
