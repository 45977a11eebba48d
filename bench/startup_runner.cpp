// Start-up and peak memory of the calculator against two bare Qt windows: each program is started
// in turn, A B C A B C …, many times per platform, and its probe reports the time from the launch
// to the first paint of its window and the peak resident memory by then.
//
// clcr-bench-startup [--runs N] [--warmup N] [--cold-runs N] [--platform NAME]...
// The platforms default to offscreen; "xcb" needs DISPLAY (scripts/bench.sh starts Xvfb).
// --cold-runs (5 by default, 0 for none) also times the reference and the calculator with a cold
// font cache: fontconfig pointed at a cache folder emptied before each run, so that it reads the
// fonts again as on a first start after fonts were installed. (The system's own file cache stays
// warm; emptying it needs root.)

#include "ChildProcess.h"
#include "Statistics.h"
#include "SummaryTable.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string benchmark = "clcr-bench-startup";

struct Subject {
    std::string label;
    const char* program;
    std::vector<std::string> arguments;
};

// The bare window with Japanese text is the reference; the calculator is measured as it is and
// with each candidate Japanese font put first.
const std::vector<Subject> subjects = {
    {"bare window, empty", CLCR_BENCH_BARE_PROBE, {}},
    {"bare window, one Japanese line", CLCR_BENCH_BARE_PROBE, {"--japanese"}},
    {"CLcr", CLCR_BENCH_CLCR_PROBE, {}},
    {"CLcr, IPAPGothic first", CLCR_BENCH_CLCR_PROBE, {"--japanese-font", "IPAPGothic"}},
    {"CLcr, Noto Sans CJK JP first",
     CLCR_BENCH_CLCR_PROBE,
     {"--japanese-font", "Noto Sans CJK JP"}},
};
constexpr std::size_t reference = 1;
constexpr std::size_t program = 2;
constexpr double startupGoal = 1.10;
constexpr double memoryGoal = 1.10;

struct Options {
    int runs = 40;
    int warmup = 3;
    int coldRuns = 5;
    std::vector<std::string> platforms;
};

struct Sample {
    double firstPaintMs;
    double peakMb;
};

[[noreturn]] void fail(const std::string& what)
{
    child::fail(benchmark, what);
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            fail("missing value after " + option);
        const char* value = argv[++i];
        if (option == "--runs")
            options.runs = std::max(1, std::atoi(value));
        else if (option == "--warmup")
            options.warmup = std::max(0, std::atoi(value));
        else if (option == "--cold-runs")
            options.coldRuns = std::max(0, std::atoi(value));
        else if (option == "--platform")
            options.platforms.emplace_back(value);
        else
            fail("unknown option " + option);
    }
    if (options.platforms.empty())
        options.platforms.emplace_back("offscreen");
    return options;
}

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

Sample runOnce(const Subject& subject, const std::vector<std::string>& environment)
{
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0)
        fail("pipe failed");
    // The clock starts just before the process does; the probe reads the same clock.
    const long long spawnedAt = monotonicNs();
    std::vector<std::string> arguments = {subject.program, "--spawned-at",
                                          std::to_string(spawnedAt)};
    arguments.insert(arguments.end(), subject.arguments.begin(), subject.arguments.end());
    const pid_t process = child::start(arguments, environment, output[1]);
    close(output[1]);
    if (process < 0)
        fail("cannot start " + std::string(subject.program));

    std::string report;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, std::size_t(got));
    close(output[0]);
    int status = 0;
    waitpid(process, &status, 0);

    double firstPaintMs = 0;
    long peakKb = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(report.c_str(), "first_paint_ms=%lf peak_rss_kb=%ld", &firstPaintMs, &peakKb) !=
            2)
        fail(subject.label + " gave no report (\"" + report + "\")");
    return {firstPaintMs, double(peakKb) / 1024.0};
}

void measure(const std::string& platform, const Options& options)
{
    const std::string config = child::makeFolder(benchmark, "clcr-bench-config-XXXXXX");
    const std::string runtime = child::makeFolder(benchmark, "clcr-bench-runtime-XXXXXX");
    auto environment = child::environmentFor(platform, config, runtime);

    std::vector<std::vector<Sample>> samples(subjects.size());
    for (int round = -options.warmup; round < options.runs; ++round) {
        for (std::size_t s = 0; s < subjects.size(); ++s) {
            const Sample sample = runOnce(subjects[s], environment);
            if (round >= 0)
                samples[s].push_back(sample);
        }
    }
    std::filesystem::remove_all(config);
    std::filesystem::remove_all(runtime);

    // Ratios pair by pair, run against the reference run of the same round, so that a drift of
    // the machine's speed cancels out.
    const auto figure = [&](std::size_t s, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : samples[s])
            values.push_back(sample.*field);
        return median(values);
    };
    const auto ratio = [&](std::size_t s, double Sample::*field) {
        std::vector<double> values;
        for (std::size_t run = 0; run < samples[s].size(); ++run)
            values.push_back(samples[s][run].*field / samples[reference][run].*field);
        return median(values);
    };
    // Start-up rows for every program; memory rows from the reference on, the empty window's
    // memory being no floor for a Japanese interface.
    struct Figure {
        std::string before;
        std::string after;
        double Sample::*field;
        const char* unit;
        double goal;
        std::size_t firstSubject;
    };
    const std::string runs = " (median of " + std::to_string(options.runs) + ")";
    const Figure figures[] = {
        {"Start-up to first paint, ", runs, &Sample::firstPaintMs, " ms", startupGoal, 0},
        {"Peak memory at first paint, ", "", &Sample::peakMb, " MB", memoryGoal, reference},
    };
    for (const Figure& f : figures) {
        const std::string referenceFigure = summary::fixed(figure(reference, f.field), 1) + f.unit;
        for (std::size_t s = f.firstSubject; s < subjects.size(); ++s) {
            summary::Row row{f.before + subjects[s].label + f.after, platform,
                             summary::fixed(figure(s, f.field), 1) + f.unit};
            if (s > reference) {
                const double r = ratio(s, f.field);
                row.reference = referenceFigure;
                row.ratio = summary::fixed(r, 3);
                if (s == program)
                    row.goal = summary::verdict(r, f.goal, summary::fixed(f.goal, 2));
            }
            summary::printRow(row);
        }
    }
}

// A fontconfig set-up of the system's fonts and rules, with a cache folder of its own.
std::string coldFontConfig(const std::string& folder)
{
    const std::string file = folder + "/fonts.conf";
    FILE* out = std::fopen(file.c_str(), "w");
    if (!out)
        fail("cannot write " + file);
    std::fprintf(
        out,
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<fontconfig>\n  <dir>/usr/share/fonts</dir>\n  <dir>/usr/local/share/fonts</dir>\n"
        "  <cachedir>%s/cache</cachedir>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n",
        folder.c_str());
    std::fclose(out);
    return file;
}

void measureColdFontCache(const std::string& platform, const Options& options)
{
    const std::string config = child::makeFolder(benchmark, "clcr-bench-config-XXXXXX");
    const std::string runtime = child::makeFolder(benchmark, "clcr-bench-runtime-XXXXXX");
    const std::string fonts = child::makeFolder(benchmark, "clcr-bench-fonts-XXXXXX");
    auto environment = child::environmentFor(platform, config, runtime);
    environment.push_back("FONTCONFIG_FILE=" + coldFontConfig(fonts));

    const std::size_t measured[] = {reference, program};
    std::vector<double> ms[2];
    std::vector<double> ratios;
    for (int run = 0; run < options.coldRuns; ++run) {
        double times[2];
        for (std::size_t m = 0; m < 2; ++m) {
            std::filesystem::remove_all(fonts + "/cache");
            times[m] = runOnce(subjects[measured[m]], environment).firstPaintMs;
            ms[m].push_back(times[m]);
        }
        ratios.push_back(times[1] / times[0]);
    }
    std::filesystem::remove_all(config);
    std::filesystem::remove_all(runtime);
    std::filesystem::remove_all(fonts);

    const std::string runs = " (median of " + std::to_string(options.coldRuns) + ")";
    const std::string referenceFigure = summary::fixed(median(ms[0]), 1) + " ms";
    summary::printRow(
        {"Start-up to first paint, cold font cache, " + subjects[reference].label + runs, platform,
         referenceFigure});
    summary::printRow(
        {"Start-up to first paint, cold font cache, " + subjects[program].label + runs, platform,
         summary::fixed(median(ms[1]), 1) + " ms", referenceFigure,
         summary::fixed(median(ratios), 3)});
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    summary::printHeader();
    for (const std::string& platform : options.platforms) {
        if (platform == "xcb" && !std::getenv("DISPLAY"))
            fail("the xcb platform needs DISPLAY, an X server such as Xvfb");
        measure(platform, options);
        if (options.coldRuns > 0)
            measureColdFontCache(platform, options);
    }
    return 0;
}
