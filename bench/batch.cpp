// The CSV batch of the command line on generated, realistic rows, each figure a ratio measured in
// one run, the two programs started in turn (A B A B …) so that a machine whose speed drifts slows
// both; the ratio is the median of the ratios of the same round. Against polars and DuckDB, each
// with all its threads and with one, doing the Cockcroft-Gault file's work (read the file, compute
// the clearance in mL/min and L/hr, round it, write every column back), where bench/compare has
// them installed (scripts/bench.sh installs them there with npm); the file of every equation
// against the Cockcroft-Gault file; the peak memory of the large file against the small one;
// Shift_JIS against UTF-8; and a single command against a Qt Core program that prints a line.
//
// clcr-bench-batch [--rows N] [--small-rows N] [--equation-rows N] [--runs R] [--starts S]
// The large file's rows (10⁷), the small file's (10⁴), those of the files of every equation and
// in Japanese (10⁶); R rounds of each pair (5), S rounds of the single command (40).

#include "Statistics.h"
#include "SummaryTable.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iconv.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Goals: on all processors the batch in two thirds of polars' and of DuckDB's time, on one thread
// in two thirds of polars' (4 M rows a second); the file of every equation within 1.3 times the
// Cockcroft-Gault file's time; memory at the large file within 1.1 times the small one's;
// Shift_JIS within 1.5 times UTF-8; a single command within 1.5 times the Qt Core program.
constexpr double referenceGoal = 0.66;
constexpr double oneThreadRowsGoal = 4e6;
constexpr double everyEquationGoal = 1.3;
constexpr double flatGoal = 1.10;
constexpr double shiftJisGoal = 1.5;
constexpr double commandGoal = 1.5;

struct Options {
    long rows = 10'000'000;
    long smallRows = 10'000;
    long equationRows = 1'000'000;
    int runs = 5;
    int starts = 40;
};

struct Run {
    double seconds;
    double peakMb;
};

// The medians of the rounds of a pair: each program's time and peak, and the ratio A/B.
struct Pair {
    Run a;
    Run b;
    double ratio;
};

using Command = std::vector<std::string>;

struct Program {
    Command arguments;
    // Set in its environment besides this process's own.
    std::vector<std::string> environment = {};
    // The highest exit status of a run that did its work: the batch exits 1 where a row has a
    // message, which a realistic file may have.
    int highestStatus = 0;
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
        const std::string name = argv[i];
        if (i + 1 >= argc)
            fail("usage: clcr-bench-batch [--rows N] [--small-rows N] [--equation-rows N] "
                 "[--runs R] [--starts S]");
        const long value = std::max(1L, std::atol(argv[++i]));
        if (name == "--rows")
            options.rows = value;
        else if (name == "--small-rows")
            options.smallRows = value;
        else if (name == "--equation-rows")
            options.equationRows = value;
        else if (name == "--runs")
            options.runs = int(value);
        else if (name == "--starts")
            options.starts = int(value);
        else
            fail("unknown option " + name);
    }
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

// Patients as a ward's files hold them, from a fixed seed: whole years of age around 66, weights
// to 0.1 kg, creatinine to 0.01 mg/dL, both sexes.
class Patients {
public:
    explicit Patients(unsigned seed)
        : random(seed)
    {
    }

    std::string sex(const char* male = "M", const char* female = "F")
    {
        return coin(random) ? male : female;
    }
    std::string age() { return std::to_string(long(clamped(66, 12, 18, 100))); }
    std::string childAge() { return std::to_string(long(clamped(9, 4, 1, 17))); }
    std::string weight() { return decimals(clamped(60, 12, 30, 150), 1); }
    std::string creatinine() { return decimals(clamped(1.0, 0.4, 0.3, 8), 2); }
    std::string childCreatinine() { return decimals(clamped(0.4, 0.12, 0.1, 1.5), 2); }
    std::string albumin() { return decimals(clamped(3.8, 0.5, 1.5, 5.5), 1); }
    std::string height() { return decimals(clamped(160, 10, 130, 200), 1); }
    std::string childHeight() { return decimals(clamped(130, 20, 60, 180), 1); }
    std::string cystatin() { return decimals(clamped(1.0, 0.3, 0.4, 5), 2); }
    std::string urineCreatinine() { return decimals(clamped(100, 30, 20, 300), 1); }
    std::string urineVolume() { return decimals(clamped(1500, 400, 300, 4000), 0); }

private:
    double clamped(double mean, double spread, double lowest, double highest)
    {
        return std::clamp(std::normal_distribution<double>(mean, spread)(random), lowest, highest);
    }
    static std::string decimals(double value, int places)
    {
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", places, value);
        return text;
    }

    std::mt19937_64 random;
    std::bernoulli_distribution coin{0.5};
};

const char* const cockcroftGaultHeader = "equation,sex,age,weight,creatinine\n";
const char* const everyEquationHeader =
    "equation,sex,age,weight,creatinine,albumin,height,cystatin_c,urine_creatinine,urine_volume\n";
const char* const japaneseHeader = "式,性別,年齢,体重,血清Cr値\n";

std::string cockcroftGaultRow(Patients& patients)
{
    return "cockcroft-gault," + patients.sex() + ',' + patients.age() + ',' + patients.weight() +
           ',' + patients.creatinine() + '\n';
}

std::string japaneseRow(Patients& patients)
{
    return "cockcroft-gault," + patients.sex("男性", "女性") + ',' + patients.age() + ',' +
           patients.weight() + ',' + patients.creatinine() + '\n';
}

// Each equation in turn, with the columns of every equation.
std::string everyEquationRow(Patients& patients, long row)
{
    Patients& p = patients;
    switch (row % 7) {
    case 0:
        return "cockcroft-gault," + p.sex() + ',' + p.age() + ',' + p.weight() + ',' +
               p.creatinine() + ",,,,,\n";
    case 1:
        return "jelliffe," + p.sex() + ',' + p.age() + ',' + p.weight() + ',' + p.creatinine() +
               ",,,,,\n";
    case 2:
        return "sanaka," + p.sex() + ",," + p.weight() + ',' + p.creatinine() + ',' + p.albumin() +
               ",,,,\n";
    case 3:
        return "paediatric,,," + p.weight() + ',' + p.childCreatinine() + ",," + p.childHeight() +
               ",,,\n";
    case 4:
        return "egfr," + p.sex() + ',' + p.age() + ',' + p.weight() + ',' + p.creatinine() + ",," +
               p.height() + ',' + p.cystatin() + ",,\n";
    case 5:
        return "paediatric-egfr," + p.sex() + ',' + p.childAge() + ',' + p.weight() + ',' +
               p.childCreatinine() + ",," + p.childHeight() + ',' + p.cystatin() + ",,\n";
    default:
        return "measured-clearance,,," + p.weight() + ',' + p.creatinine() + ",," + p.height() +
               ",," + p.urineCreatinine() + ',' + p.urineVolume() + '\n';
    }
}

// A folder of this run's own for its files, which no other run writes into.
const std::filesystem::path& filesFolder()
{
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "clcr-bench-batch-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            fail(std::string("cannot make a folder: ") + std::strerror(errno));
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// A file of that many rows after the header, in the run's folder.
std::string writeFile(const std::string& name, const std::string& head, long count,
                      const std::function<std::string(long)>& row,
                      const std::function<std::string(const std::string&)>& encoded = {})
{
    const std::string path = (filesFolder() / (name + ".csv")).string();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::string block = head;
    for (long i = 0; i < count; ++i) {
        block += row(i);
        if (block.size() > (1 << 20) || i + 1 == count) {
            file << (encoded ? encoded(block) : block);
            block.clear();
        }
    }
    if (!file.flush())
        fail("cannot write " + path);
    return path;
}

// The program with its output where nobody reads it; the time is from the start of the process to
// its end, the memory the kernel's peak for it.
Run spawn(const Program& program)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Command arguments = program.arguments;
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = program.environment;
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    for (char** variable = environ; *variable; ++variable)
        envp.push_back(*variable);
    envp.push_back(nullptr);
    const double start = monotonicSeconds();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        fail("cannot start " + arguments[0] + ": " + std::strerror(spawned));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        fail(std::string("wait4: ") + std::strerror(errno));
    const double seconds = monotonicSeconds() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > program.highestStatus)
        fail(arguments[0] + " " + arguments[1] + " did not succeed");
    // ru_maxrss is in kilobytes on Linux.
    return {seconds, double(usage.ru_maxrss) / 1024.0};
}

// A and B in turn, after a round that is not counted.
Pair timePair(const Program& a, const Program& b, int runs)
{
    spawn(a);
    spawn(b);
    std::vector<double> aSeconds, bSeconds, aPeaks, bPeaks, ratios;
    for (int run = 0; run < runs; ++run) {
        const Run first = spawn(a);
        const Run second = spawn(b);
        aSeconds.push_back(first.seconds);
        bSeconds.push_back(second.seconds);
        aPeaks.push_back(first.peakMb);
        bPeaks.push_back(second.peakMb);
        ratios.push_back(first.seconds / second.seconds);
    }
    return {{median(aSeconds), median(aPeaks)}, {median(bSeconds), median(bPeaks)}, median(ratios)};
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

std::string throughput(double secondsTaken, long rows)
{
    return seconds(secondsTaken) + ", " + summary::fixed(double(rows) / secondsTaken / 1e6, 2) +
           " M rows/s";
}

Program batch(const std::string& path, const Command& options = {})
{
    Command arguments{CLCR_BENCH_PROGRAM, "batch", path};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return {arguments, {}, 1};
}

// The references, where node and bench/compare's packages are there to run them.
bool referencesInstalled()
{
    const std::filesystem::path folder = CLCR_BENCH_COMPARE_DIR;
    return std::system("node --version >/dev/null 2>&1") == 0 &&
           std::filesystem::exists(folder / "node_modules" / "nodejs-polars") &&
           std::filesystem::exists(folder / "node_modules" / "@duckdb" / "node-api");
}

// polars on the file with its threads, all where threads is 0.
Program polars(const std::string& path, int threads)
{
    Program program{
        {"node", std::string(CLCR_BENCH_COMPARE_DIR) + "/polars.mjs", path, "/dev/null"}};
    if (threads > 0)
        program.environment.push_back("POLARS_MAX_THREADS=" + std::to_string(threads));
    return program;
}

Program duckdb(const std::string& path, int threads)
{
    return {{"node", std::string(CLCR_BENCH_COMPARE_DIR) + "/duckdb.mjs", path, "/dev/null",
             std::to_string(threads)}};
}

int processors()
{
    return int(std::max(1L, sysconf(_SC_NPROCESSORS_ONLN)));
}

// A comparison's row: the batch's time and rows a second, the reference's time, the ratio, the
// goal.
void printComparison(const std::string& measure, const Pair& pair, long rows,
                     const std::string& reference, double goal)
{
    summary::printRow(
        {measure, "no display", throughput(pair.a.seconds, rows),
         reference + " " + seconds(pair.b.seconds), summary::fixed(pair.ratio, 3),
         goal > 0 ? summary::verdict(pair.ratio, goal, summary::fixed(goal, 2)) : std::string()});
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parse(argc, argv);
    const int runs = options.runs;
    const std::string ofRuns = " (median of " + std::to_string(runs) + " pairs)";
    const std::string all = std::to_string(processors()) + " threads";
    summary::printHeader();

    Patients patients(35);
    const std::string large = writeFile("cockcroft-gault", cockcroftGaultHeader, options.rows,
                                        [&](long) { return cockcroftGaultRow(patients); });
    const std::string count = powerOfTen(options.rows);
    const bool references = referencesInstalled();
    double oneThreadSeconds = 0;
    if (references) {
        const Pair allPolars = timePair(batch(large), polars(large, 0), runs);
        printComparison("CSV batch, " + count +
                            " Cockcroft-Gault rows, all processors, against "
                            "polars on " +
                            all + ofRuns,
                        allPolars, options.rows, "polars", referenceGoal);
        const Pair allDuckdb = timePair(batch(large), duckdb(large, processors()), runs);
        printComparison("CSV batch, " + count +
                            " Cockcroft-Gault rows, all processors, against "
                            "DuckDB on " +
                            all + ofRuns,
                        allDuckdb, options.rows, "DuckDB", referenceGoal);
        const Pair onePolars = timePair(batch(large, {"--jobs", "1"}), polars(large, 1), runs);
        printComparison("CSV batch, " + count +
                            " Cockcroft-Gault rows, one thread, against "
                            "polars on one thread" +
                            ofRuns,
                        onePolars, options.rows, "polars", referenceGoal);
        summary::printRow({"polars and DuckDB: peak memory, " + count + " rows, all processors",
                           "no display",
                           summary::fixed(allPolars.b.peakMb, 1) + " MB, " +
                               summary::fixed(allDuckdb.b.peakMb, 1) + " MB"});
        oneThreadSeconds = onePolars.a.seconds;
    } else {
        summary::printRow({"CSV batch against polars and DuckDB", "no display",
                           "not measured: node or the packages of bench/compare are not installed "
                           "(scripts/bench.sh installs them with npm)"});
        oneThreadSeconds = timePair(batch(large, {"--jobs", "1"}), batch(large), runs).a.seconds;
    }
    const double oneThreadRows = double(options.rows) / oneThreadSeconds;
    summary::printRow(
        {"CSV batch, " + count + " Cockcroft-Gault rows, one thread: rows a second", "no display",
         summary::fixed(oneThreadRows / 1e6, 2) + " M rows/s", "", "",
         "≥ 4 M rows/s: " + std::string(oneThreadRows >= oneThreadRowsGoal ? "met" : "missed")});

    const std::string small =
        writeFile("cockcroft-gault-small", cockcroftGaultHeader, options.smallRows,
                  [&](long) { return cockcroftGaultRow(patients); });
    const Pair memory = timePair(batch(large), batch(small), runs);
    const double memoryRatio = memory.a.peakMb / memory.b.peakMb;
    summary::printRow({"CSV batch, all processors: peak memory, " + count + " rows against " +
                           powerOfTen(options.smallRows),
                       "no display", summary::fixed(memory.a.peakMb, 1) + " MB",
                       summary::fixed(memory.b.peakMb, 1) + " MB", summary::fixed(memoryRatio, 3),
                       summary::verdict(memoryRatio, flatGoal, summary::fixed(flatGoal, 2))});
    std::filesystem::remove(large);

    const std::string equationCount = powerOfTen(options.equationRows);
    const std::string everyEquation =
        writeFile("every-equation", everyEquationHeader, options.equationRows,
                  [&](long row) { return everyEquationRow(patients, row); });
    const std::string cockcroftGault =
        writeFile("cockcroft-gault-equal", cockcroftGaultHeader, options.equationRows,
                  [&](long) { return cockcroftGaultRow(patients); });
    for (const auto& [jobs, named] :
         {std::pair{std::string("1"), std::string("one thread")},
          std::pair{std::to_string(processors()), std::string("all processors")}}) {
        const Pair equations = timePair(batch(everyEquation, {"--jobs", jobs}),
                                        batch(cockcroftGault, {"--jobs", jobs}), runs);
        printComparison("CSV batch, " + equationCount +
                            " rows of every equation in turn against "
                            "as many Cockcroft-Gault rows, " +
                            named + ofRuns,
                        equations, options.equationRows, "Cockcroft-Gault", everyEquationGoal);
    }

    const std::string utf8 = writeFile("japanese-utf-8", japaneseHeader, options.equationRows,
                                       [&](long) { return japaneseRow(patients); });
    const std::string shiftJisFile = writeFile(
        "japanese-shift-jis", japaneseHeader, options.equationRows,
        [&](long) { return japaneseRow(patients); }, shiftJis);
    const Pair encodings =
        timePair(batch(shiftJisFile, {"--encoding", "shift_jis"}), batch(utf8), runs);
    printComparison("CSV batch, " + equationCount +
                        " Cockcroft-Gault rows in Japanese, "
                        "Shift_JIS against UTF-8, all processors" +
                        ofRuns,
                    encodings, options.equationRows, "UTF-8", shiftJisGoal);
    std::filesystem::remove_all(filesFolder());

    const Pair command = timePair({{CLCR_BENCH_PROGRAM, "cockcroft-gault", "--sex", "male", "--age",
                                    "70", "--weight", "60", "--creatinine", "1.0"}},
                                  {{CLCR_BENCH_HELLO}}, options.starts);
    summary::printRow(
        {"A single command, clcr cockcroft-gault, against a Qt Core program that "
         "prints a line (median of " +
             std::to_string(options.starts) + " pairs)",
         "no display", summary::fixed(command.a.seconds * 1e3, 2) + " ms",
         summary::fixed(command.b.seconds * 1e3, 2) + " ms", summary::fixed(command.ratio, 3),
         summary::verdict(command.ratio, commandGoal, summary::fixed(commandGoal, 1))});
    return 0;
}
