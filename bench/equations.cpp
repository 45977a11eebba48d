// The four equations without any window: the equation alone, and with what a calculation adds
// around it (the three field texts read as numbers, the two results formatted).
//
// clcr-bench-equations [--summary-table] [Google Benchmark options]
// --summary-table prints the results as rows of the benchmarks' common table.

#include "core/Equations.h"
#include "SummaryTable.h"
#include "core/StringFormat.h"
#include "core/StringVal.h"

#include <QString>
#include <array>
#include <benchmark/benchmark.h>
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
