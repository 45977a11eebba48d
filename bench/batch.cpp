// The CSV batch of the command line on files of many rows: the real program, started as a user
// starts it, its throughput and its peak resident memory, which must stay flat however long the
// file is, since the rows are streamed.
//
// clcr-bench-batch [--rows N]...
// The row counts default to 10⁴ and 10⁶; the first is the reference for the memory ratio.

#include "SummaryTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Every equation once, with the worked values of the documentation, in turn.
const char* const header = "equation,age,sex,weight,creatinine,female_factor,albumin,height,"
                           "cystatin_c\n";
const char* const patients[] = {
    "cockcroft-gault,60,F,50,0.8,0.85,,,\n", "jelliffe,60,M,50,0.8,,,,\n",
    "sanaka,,female,50,0.8,,4.0,,\n",        "paediatric,,,16,0.4,,,100,\n",
    "egfr,60,M,60,0.8,,,170,1.0\n",
};
// Peak memory may grow this much from the reference row count to the largest.
constexpr double flatGoal = 1.10;

struct Run {
    double seconds;
    double peakMb;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "clcr-bench-batch: %s\n", what.c_str());
    std::exit(1);
}

std::vector<long> parse(int argc, char** argv)
{
    std::vector<long> rows;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rows") != 0 || i + 1 >= argc)
            fail("usage: clcr-bench-batch [--rows N]...");
        rows.push_back(std::max(1L, std::atol(argv[++i])));
    }
    if (rows.empty())
        rows = {10'000, 1'000'000};
    return rows;
}

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::string writeFile(long rows)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("clcr-bench-" + std::to_string(rows) + ".csv"))
            .string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << header;
    for (long row = 0; row < rows; ++row)
        file << patients[std::size_t(row) % std::size(patients)];
    if (!file.flush())
        fail("cannot write " + path);
    return path;
}

// The program reads the file and writes its output where nobody reads it; the time is from the
// start of the process to its end, the memory the kernel's peak for it.
Run runBatch(const std::string& path)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = CLCR_BENCH_PROGRAM;
    std::string command = "batch";
    std::string file = path;
    char* arguments[] = {program.data(), command.data(), file.data(), nullptr};
    const double start = monotonicSeconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        fail("cannot start " + program + ": " + std::strerror(spawned));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        fail(std::string("wait4: ") + std::strerror(errno));
    const double seconds = monotonicSeconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("the batch of " + path + " did not succeed");
    // ru_maxrss is in kilobytes on Linux.
    return {seconds, double(usage.ru_maxrss) / 1024.0};
}

std::string powerOfTen(long rows)
{
    static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    int exponent = 0;
    long power = 1;
    while (power < rows && exponent < 9) {
        power *= 10;
        ++exponent;
    }
    return power == rows ? std::string("10") + superscripts[exponent] : std::to_string(rows);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<long> rowCounts = parse(argc, argv);
    std::vector<Run> runs;
    for (const long rows : rowCounts) {
        const std::string path = writeFile(rows);
        runs.push_back(runBatch(path));
        std::filesystem::remove(path);
    }
    summary::printHeader();
    const std::string platform = "no display";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const double perSecond = double(rowCounts[i]) / runs[i].seconds;
        summary::printRow({"CSV batch, " + powerOfTen(rowCounts[i]) + " rows: throughput", platform,
                           summary::fixed(perSecond, 0) + " rows/s"});
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        summary::Row row{"CSV batch, " + powerOfTen(rowCounts[i]) + " rows: peak memory", platform,
                         summary::fixed(runs[i].peakMb, 1) + " MB"};
        if (i > 0) {
            const double ratio = runs[i].peakMb / runs[0].peakMb;
            row.reference = summary::fixed(runs[0].peakMb, 1) + " MB";
            row.ratio = summary::fixed(ratio, 3);
            row.goal = summary::verdict(ratio, flatGoal, summary::fixed(flatGoal, 2));
        }
        summary::printRow(row);
    }
    return 0;
}
