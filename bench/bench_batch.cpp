// brixo-calc's batch mode against the plain C reference program and the floor
// program, as whole processes over the same generated million lines: with one
// line in six failing (both kinds) and with none; and brixo-calc --spool over
// the valid lines against brixo-calc. The three first answer the
// C copy once and must give the same bytes; then they run in turn, round after
// round, and the CPU time (user + system) of each run is taken from wait4, so
// the load other processes put on the machine counts as little as it can.
//
//   bench_batch [ROUNDS]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int LineCount = 1'000'000;

// One calculation written under the C locale and under es_ES: the same
// numbers with the other decimal separator, thousands grouped as people do.
struct Line {
    std::string c;
    std::string es;
};

class Generator {
public:
    Line Next(bool failures)
    {
        const int kind = Between(0, 5);
        if (failures && kind == 0)
            return Between(0, 1) == 0 ? ConversionFailure() : RangeFailure();
        Line line;
        Append(line, Turns());
        Append(line, "\t");
        Append(line, Ratio());
        Append(line, "\t");
        Append(line, Diameter());
        return line;
    }

private:
    struct Number {
        std::string integer;
        std::string fraction;  // empty for a whole number
        bool negative = false;
    };

    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Digits(int count)
    {
        std::string digits;
        for (int i = 0; i < count; ++i)
            digits += static_cast<char>('0' + Between(0, 9));
        return digits;
    }

    Number Turns()
    {
        Number n{std::to_string(Between(1, 2999)), Between(0, 3) == 0 ? Digits(Between(1, 2)) : ""};
        n.negative = Between(0, 49) == 0;
        return n;
    }

    Number Ratio() { return {std::to_string(Between(2, 9)), Between(0, 9) == 0 ? "" : Digits(Between(1, 2))}; }

    Number Diameter()
    {
        if (Between(0, 19) == 0)
            return {std::to_string(Between(2, 14)), Digits(15)};  // pasted from a computed value
        return {std::to_string(Between(2, 14)), Between(0, 2) == 0 ? "" : Digits(Between(1, 3))};
    }

    static void Append(Line& line, const std::string& text)
    {
        line.c += text;
        line.es += text;
    }

    static void Append(Line& line, const Number& n)
    {
        const std::string sign = n.negative ? "-" : "";
        line.c += sign + n.integer;
        line.es += sign;
        if (n.integer.size() == 4)
            line.es += n.integer.substr(0, 1) + "." + n.integer.substr(1);
        else
            line.es += n.integer;
        if (!n.fraction.empty()) {
            line.c += "." + n.fraction;
            line.es += "," + n.fraction;
        }
    }

    Line ConversionFailure()
    {
        static const Line texts[] = {{"", ""}, {"x", "x"}, {"3.8.1", "3,8,1"}, {"12a", "12a"}, {"7,5", "7.5"}};
        const Line& bad = texts[Between(0, 4)];
        Line line;
        const int field = Between(0, 2);
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                Append(line, "\t");
            if (i == field) {
                line.c += bad.c;
                line.es += bad.es;
            } else {
                Append(line, i == 0 ? Turns() : i == 1 ? Ratio() : Diameter());
            }
        }
        return line;
    }

    Line RangeFailure()
    {
        Line line;
        if (Between(0, 1) == 0) {
            Append(line, Turns());
            Append(line, "\t1\t293737962957159");
        } else {
            Append(line, "1e300\t");
            Append(line, Ratio());
            Append(line, "\t");
            Append(line, Diameter());
        }
        return line;
    }

    std::mt19937_64 random_{20261216};
};

struct Input {
    std::string c;
    std::string es;
};

Input Generate(const std::string& folder, bool failures)
{
    const std::string stem = folder + (failures ? "/with-failures" : "/without-failures");
    Input input{stem + ".C.txt", stem + ".es_ES.txt"};
    std::ofstream c(input.c);
    std::ofstream es(input.es);
    Generator generator;
    for (int i = 0; i < LineCount; ++i) {
        const Line line = generator.Next(failures);
        c << line.c << '\n';
        es << line.es << '\n';
    }
    if (!c.flush() || !es.flush()) {
        std::fprintf(stderr, "bench_batch: cannot write the input files in %s\n", folder.c_str());
        std::exit(1);
    }
    return input;
}

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
}

// The CPU seconds of one run of `program` over `input`, its output written to
// `output` (discarded by default), with at most one argument.
double CpuSeconds(const char* program, const std::string& input, const char* locale, const char* output = "/dev/null",
                  const char* argument = nullptr)
{
    const pid_t child = fork();
    if (child == 0) {
        const int in = open(input.c_str(), O_RDONLY);
        const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0)
            _exit(126);
        setenv("LC_ALL", locale, 1);
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_batch: %s < %s did not end well\n", program, input.c_str());
        std::exit(1);
    }
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

struct Spread {
    double median;
    double low;
    double high;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The comparison means something only if the three programs give the same answers.
void CheckSameAnswers(const Input& input, const std::string& folder)
{
    const std::string answers[] = {folder + "/reference.out", folder + "/floor.out", folder + "/brixo-calc.out"};
    CpuSeconds(PLAIN_C_REFERENCE, input.c, "C", answers[0].c_str());
    CpuSeconds(BATCH_FLOOR, input.c, "C", answers[1].c_str());
    CpuSeconds(BRIXO_CALC, input.c, "C", answers[2].c_str());
    const std::string expected = Contents(answers[2]);
    for (const std::string& path : answers) {
        if (Contents(path) != expected || expected.empty()) {
            std::fprintf(stderr, "bench_batch: %s differs from brixo-calc's answers\n", path.c_str());
            std::exit(1);
        }
        std::remove(path.c_str());
    }
}

void PrintSpread(const char* name, const std::vector<double>& ratios)
{
    const Spread spread = SpreadOf(ratios);
    std::printf("  %-32s %.3f (%.3f-%.3f)\n", name, spread.median, spread.low, spread.high);
}

void Measure(const Input& input, const char* title, int rounds)
{
    std::vector<double> cToReference;
    std::vector<double> esToReference;
    std::vector<double> cToFloor;
    std::vector<double> esToFloor;
    std::printf("%s\n  round  reference      floor  brixo-calc C  brixo-calc es_ES\n", title);
    for (int round = 1; round <= rounds; ++round) {
        const double reference = CpuSeconds(PLAIN_C_REFERENCE, input.c, "C");
        const double floor = CpuSeconds(BATCH_FLOOR, input.c, "C");
        const double c = CpuSeconds(BRIXO_CALC, input.c, "C");
        const double es = CpuSeconds(BRIXO_CALC, input.es, "es_ES.UTF-8");
        cToReference.push_back(c / reference);
        esToReference.push_back(es / reference);
        cToFloor.push_back(c / floor);
        esToFloor.push_back(es / floor);
        std::printf("  %5d  %7.3f s  %7.3f s  %10.3f s  %14.3f s\n", round, reference, floor, c, es);
    }
    std::printf("  CPU time ratio, median (lowest-highest):\n");
    PrintSpread("brixo-calc C / reference", cToReference);
    PrintSpread("brixo-calc es_ES / reference", esToReference);
    PrintSpread("brixo-calc C / floor", cToFloor);
    PrintSpread("brixo-calc es_ES / floor", esToFloor);
    std::printf("\n");
}

// The spool-aware estimate over the same lines: every valid line answered
// with an estimate and its band, against the design's calculation.
void MeasureSpool(const Input& input, int rounds)
{
    std::vector<double> ratios;
    std::printf("brixo-calc --spool over the valid lines:\n  round  brixo-calc  brixo-calc --spool\n");
    for (int round = 1; round <= rounds; ++round) {
        const double plain = CpuSeconds(BRIXO_CALC, input.c, "C");
        const double spool = CpuSeconds(BRIXO_CALC, input.c, "C", "/dev/null", "--spool");
        ratios.push_back(spool / plain);
        std::printf("  %5d  %8.3f s  %15.3f s\n", round, plain, spool);
    }
    std::printf("  CPU time ratio, median (lowest-highest):\n");
    PrintSpread("brixo-calc --spool / brixo-calc", ratios);
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    char folder[] = "/tmp/bench_batch.XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("bench_batch: mkdtemp");
        return 1;
    }
    const Input withFailures = Generate(folder, true);
    const Input withoutFailures = Generate(folder, false);
    CheckSameAnswers(withFailures, folder);
    CheckSameAnswers(withoutFailures, folder);
    std::printf("%d lines per run; CPU seconds (user + system) of each process\n\n", LineCount);
    Measure(withFailures, "One line in six failing (conversion and range failures):", rounds);
    Measure(withoutFailures, "Every line valid:", rounds);
    MeasureSpool(withoutFailures, rounds);
    for (const Input* input : {&withFailures, &withoutFailures}) {
        std::remove(input->c.c_str());
        std::remove(input->es.c_str());
    }
    rmdir(folder);
    return 0;
}
