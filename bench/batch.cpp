// The CSV batch of the command line on files of many rows: the real program, started as a user
// starts it, its output to /dev/null. Each file is also copied the plainest way there is, by cat
// to /dev/null, in turn with the program, run after run: the floor, the time it takes only to start
// a program and read the file. Printed: rows a second, the time against the copy's, a file of every
// equation and a Shift_JIS file against the same rows in UTF-8, and the peak resident memory, which
// must stay flat however long the file is, since the rows are streamed.
//
// clcr-bench-batch [--rows N]... [--runs R]
// The row counts default to 10⁴ and 10⁶; the first is the reference for the memory ratio, the time
// goals are those of 10⁶ rows. R runs of each program (default 5), their median.

#include "Statistics.h"
#include "SummaryTable.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* const header = "equation,age,sex,weight,creatinine,female_factor,albumin,height,"
                           "cystatin_c\n";
const char* const cockcroftGault = "cockcroft-gault,60,F,50,0.8,0.85,,,\n";
// Every equation once, with the worked values of the documentation, in turn.
const std::vector<std::string> everyEquation{
    cockcroftGault,
    "jelliffe,60,M,50,0.8,,,,\n",
    "sanaka,,female,50,0.8,,4.0,,\n",
    "paediatric,,,16,0.4,,,100,\n",
    "egfr,60,M,60,0.8,,,170,1.0\n",
    "paediatric-egfr,10,M,30,0.4,,,130,\n",
};
// What a Japanese spreadsheet saves: the column names and the sex in Japanese.
const char* const japaneseHeader =
    "式,年齢,性別,体重,血清Cr値,女性係数,血清アルブミン値,身長,シスタチンC\n";
const char* const japaneseCockcroftGault = "cockcroft-gault,60,女性,50,0.8,0.85,,,\n";

constexpr long goalRows = 1'000'000;
// 10⁶ Cockcroft-Gault rows in half a second; a file of every equation in twice that; Shift_JIS in
// 1.5 times the same rows in UTF-8.
constexpr double goalSeconds = 0.5;
constexpr double everyEquationGoalSeconds = 2 * goalSeconds;
constexpr double shiftJisGoal = 1.5;
// Peak memory may grow this much from the reference row count to the largest.
constexpr double flatGoal = 1.10;

struct Options {
    std::vector<long> rows;
    int runs = 5;
};

struct Run {
    double seconds;
    double peakMb;
};

// The medians of the runs of the program and of the copy of its file.
struct Timing {
    double seconds;
    double peakMb;
    double copySeconds;
};

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "clcr-bench-batch: %s\n", what.c_str());
    std::exit(1);
}

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool rows = std::strcmp(argv[i], "--rows") == 0;
        if ((!rows && std::strcmp(argv[i], "--runs") != 0) || i + 1 >= argc)
            fail("usage: clcr-bench-batch [--rows N]... [--runs R]");
        const long value = std::max(1L, std::atol(argv[++i]));
        if (rows)
            options.rows.push_back(value);
        else
            options.runs = int(value);
    }
    if (options.rows.empty())
        options.rows = {10'000, goalRows};
    return options;
}

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The text in code page 932, as a Japanese spreadsheet writes it.
std::string shiftJis(const std::string& utf8)
{
    const iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == iconv_t(-1))
        fail("this system's iconv has no CP932");
    std::string output(utf8.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    iconv_close(converter);
    if (converted == std::size_t(-1) || inLeft != 0)
        fail("cannot write the Shift_JIS file");
    output.resize(output.size() - outLeft);
    return output;
}

// A file of that many rows, the given ones in turn after the header.
std::string writeFile(const std::string& name, const std::string& head,
                      const std::vector<std::string>& rows, long count)
{
    const std::string path =
        (std::filesystem::temp_directory_path() / ("clcr-bench-" + name + ".csv")).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << head;
    for (long row = 0; row < count; ++row)
        file << rows[std::size_t(row) % rows.size()];
    if (!file.flush())
        fail("cannot write " + path);
    return path;
}

// The program with its output where nobody reads it; the time is from the start of the process to
// its end, the memory the kernel's peak for it.
Run spawn(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const double start = monotonicSeconds();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        fail("cannot start " + arguments[0] + ": " + std::strerror(spawned));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        fail(std::string("wait4: ") + std::strerror(errno));
    const double seconds = monotonicSeconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail(arguments[0] + " on " + arguments.back() + " did not succeed");
    // ru_maxrss is in kilobytes on Linux.
    return {seconds, double(usage.ru_maxrss) / 1024.0};
}

// The batch of the file and its copy in turn, so that a machine whose speed drifts slows both.
Timing timeBatch(const std::string& path, const std::vector<std::string>& options, int runs)
{
    std::vector<std::string> batch{CLCR_BENCH_PROGRAM, "batch"};
    batch.insert(batch.end(), options.begin(), options.end());
    batch.push_back(path);
    std::vector<double> seconds;
    std::vector<double> peaks;
    std::vector<double> copies;
    for (int run = 0; run < runs; ++run) {
        const Run program = spawn(batch);
        seconds.push_back(program.seconds);
        peaks.push_back(program.peakMb);
        copies.push_back(spawn({"cat", path}).seconds);
    }
    return {median(seconds), median(peaks), median(copies)};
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

std::string seconds(double value)
{
    return summary::fixed(value, 3) + " s";
}

// The figure of a run: its time and its rows a second.
std::string throughput(const Timing& timing, long rows)
{
    return seconds(timing.seconds) + ", " + summary::fixed(double(rows) / timing.seconds / 1e6, 2) +
           " M rows/s";
}

// A file's row: its time against the copy of the file; the goal, where one is set for 10⁶ rows.
summary::Row timeRow(const std::string& measure, const Timing& timing, long rows, double goal = 0.0)
{
    summary::Row row{measure, "no display", throughput(timing, rows),
                     "copy " + seconds(timing.copySeconds),
                     summary::fixed(timing.seconds / timing.copySeconds, 1)};
    if (goal > 0.0 && rows == goalRows)
        row.goal = summary::verdict(timing.seconds, goal, summary::fixed(goal, 1) + " s");
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    const int runs = options.runs;
    const std::string ofRuns = " (median of " + std::to_string(runs) + ")";
    summary::printHeader();

    std::vector<Timing> everyEquationRuns;
    for (const long rows : options.rows) {
        const std::string path = writeFile("every-equation", header, everyEquation, rows);
        everyEquationRuns.push_back(timeBatch(path, {}, runs));
        std::filesystem::remove(path);
    }

    const long rows = options.rows.back();
    const std::string count = powerOfTen(rows);
    const std::string cockcroftGaultPath =
        writeFile("cockcroft-gault", header, {cockcroftGault}, rows);
    const Timing cockcroftGaultRun = timeBatch(cockcroftGaultPath, {}, runs);
    std::filesystem::remove(cockcroftGaultPath);
    summary::printRow(timeRow("CSV batch, " + count + " Cockcroft-Gault rows" + ofRuns,
                              cockcroftGaultRun, rows, goalSeconds));
    summary::printRow(timeRow("CSV batch, " + count + " rows of every equation in turn" + ofRuns,
                              everyEquationRuns.back(), rows, everyEquationGoalSeconds));

    const std::string utf8Path =
        writeFile("japanese-utf-8", japaneseHeader, {japaneseCockcroftGault}, rows);
    const Timing utf8Run = timeBatch(utf8Path, {}, runs);
    std::filesystem::remove(utf8Path);
    const std::string shiftJisPath = writeFile("japanese-shift-jis", shiftJis(japaneseHeader),
                                               {shiftJis(japaneseCockcroftGault)}, rows);
    const Timing shiftJisRun = timeBatch(shiftJisPath, {"--encoding", "shift_jis"}, runs);
    std::filesystem::remove(shiftJisPath);
    summary::printRow(
        timeRow("CSV batch, " + count + " Cockcroft-Gault rows in Japanese, UTF-8" + ofRuns,
                utf8Run, rows));
    summary::printRow(
        timeRow("CSV batch, " + count + " Cockcroft-Gault rows in Japanese, Shift_JIS" + ofRuns,
                shiftJisRun, rows));
    const double shiftJisRatio = shiftJisRun.seconds / utf8Run.seconds;
    summary::printRow(
        {"CSV batch, " + count + " rows in Japanese: Shift_JIS against UTF-8", "no display",
         seconds(shiftJisRun.seconds), seconds(utf8Run.seconds), summary::fixed(shiftJisRatio, 3),
         summary::verdict(shiftJisRatio, shiftJisGoal, summary::fixed(shiftJisGoal, 1))});

    for (std::size_t i = 0; i < everyEquationRuns.size(); ++i) {
        summary::Row row{"CSV batch, " + powerOfTen(options.rows[i]) + " rows: peak memory",
                         "no display", summary::fixed(everyEquationRuns[i].peakMb, 1) + " MB"};
        if (i > 0) {
            const double ratio = everyEquationRuns[i].peakMb / everyEquationRuns[0].peakMb;
            row.reference = summary::fixed(everyEquationRuns[0].peakMb, 1) + " MB";
            row.ratio = summary::fixed(ratio, 3);
            row.goal = summary::verdict(ratio, flatGoal, summary::fixed(flatGoal, 2));
        }
        summary::printRow(row);
    }
    return 0;
}
