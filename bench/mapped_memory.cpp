// Peak memory of the calculator as a user starts it, measured from outside: the real program, with
// no benchmark hook, and the bare Japanese window are started in turn under one X display. As soon
// as a window of the process is mapped, its peak resident memory (VmHWM of /proc/<pid>/status) is
// read; it is read again a moment later, once the work that follows the first paint is done (the
// pages made after it, the window icon), and the process is ended.
//
// clcr-bench-mapped [--runs N] [--warmup N] [--settle-ms N] [--program PATH]
// Needs DISPLAY, an X server without a window manager (scripts/bench.sh starts Xvfb). --program
// measures another build of the calculator (an installed one, an older one) than this build's.

#include "ChildProcess.h"
#include "PeakMemory.h"
#include "Statistics.h"
#include "SummaryTable.h"
#include "WindowMapWatch.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

const std::string benchmark = "clcr-bench-mapped";

struct Subject {
    std::string label;
    std::vector<std::string> command;
};

constexpr std::size_t reference = 0;
constexpr std::size_t calculator = 1;
constexpr double memoryGoal = 1.10;
// A window that is not mapped by then never will be.
constexpr int mapTimeoutMs = 20'000;

struct Options {
    int runs = 40;
    int warmup = 3;
    int settleMs = 500;
    std::string program = CLCR_BENCH_PROGRAM;
};

struct Sample {
    double mappedMib;
    double settledMib;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc)
            child::fail(benchmark, "missing value after " + option);
        const std::string text = argv[++i];
        const int value = std::max(0, std::atoi(text.c_str()));
        if (option == "--program")
            options.program = text;
        else if (option == "--runs")
            options.runs = std::max(1, value);
        else if (option == "--warmup")
            options.warmup = value;
        else if (option == "--settle-ms")
            options.settleMs = value;
        else
            child::fail(benchmark, "unknown option " + option);
    }
    return options;
}

double mib(long kb)
{
    return double(kb) / 1024.0;
}

// Starts the program in a new preferences folder (a first run, and the position it saves when it
// is ended goes nowhere), reads its peak memory once its window is mapped and again settleMs
// later, and ends it.
Sample runOnce(const Subject& subject, WindowMapWatch& watch, const std::string& runtime,
               int settleMs)
{
    const std::string config = child::makeFolder(benchmark, "clcr-bench-config-XXXXXX");
    const pid_t process =
        child::start(subject.command, child::environmentFor("xcb", config, runtime));
    if (process < 0)
        child::fail(benchmark, "cannot start " + subject.command[0]);
    const std::string status = "/proc/" + std::to_string(process) + "/status";
    long mappedKb = -1;
    long settledKb = -1;
    if (watch.waitForWindowOf(process, mapTimeoutMs)) {
        mappedKb = peakResidentKb(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        settledKb = peakResidentKb(status);
    }
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
    std::filesystem::remove_all(config);
    if (mappedKb < 0 || settledKb < 0)
        child::fail(benchmark, subject.label + " mapped no window");
    return {mib(mappedKb), mib(settledKb)};
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    if (!std::getenv("DISPLAY"))
        child::fail(benchmark, "needs DISPLAY, an X server such as Xvfb");
    // The reference first: the floor for any Japanese interface of the main window's size.
    const Subject subjects[] = {
        {"bare window, one Japanese line", {CLCR_BENCH_BARE_PROBE, "--japanese", "--stay-open"}},
        {"CLcr", {options.program}},
    };
    WindowMapWatch watch;
    const std::string runtime = child::makeFolder(benchmark, "clcr-bench-runtime-XXXXXX");
    std::vector<Sample> samples[std::size(subjects)];
    for (int round = -options.warmup; round < options.runs; ++round) {
        for (std::size_t s = 0; s < std::size(subjects); ++s) {
            const Sample sample = runOnce(subjects[s], watch, runtime, options.settleMs);
            if (round >= 0)
                samples[s].push_back(sample);
        }
    }
    std::filesystem::remove_all(runtime);

    const std::string runs = " (median of " + std::to_string(options.runs) + ")";
    const std::string settled = std::to_string(options.settleMs) + " ms after it is mapped";
    struct Reading {
        std::string when;
        double Sample::*field;
    };
    const Reading readings[] = {
        {"when its window is mapped", &Sample::mappedMib},
        {settled, &Sample::settledMib},
    };
    summary::printHeader();
    for (const Reading& reading : readings) {
        std::vector<double> values[std::size(subjects)];
        std::vector<double> ratios;
        for (std::size_t run = 0; run < samples[calculator].size(); ++run) {
            for (std::size_t s = 0; s < std::size(subjects); ++s)
                values[s].push_back(samples[s][run].*reading.field);
            ratios.push_back(values[calculator].back() / values[reference].back());
        }
        const auto measure = [&](std::size_t s) {
            return "Peak memory " + reading.when + ", from outside, " + subjects[s].label + runs;
        };
        const std::string referenceFigure = summary::fixed(median(values[reference]), 1) + " MiB";
        const double ratio = median(ratios);
        summary::printRow({measure(reference), "xcb", referenceFigure});
        summary::printRow({measure(calculator), "xcb",
                           summary::fixed(median(values[calculator]), 1) + " MiB", referenceFigure,
                           summary::fixed(ratio, 3),
                           summary::verdict(ratio, memoryGoal, summary::fixed(memoryGoal, 2))});
    }
    return 0;
}
