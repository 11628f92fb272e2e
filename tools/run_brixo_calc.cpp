#include "tools/run_brixo_calc.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

#include "brixo/config.h"
#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/error_report.h"
#include "tools/batch_mode.h"
#include "tools/command_line.h"

namespace brixo {
namespace {

constexpr std::string_view Program = "brixo-calc: ";

constexpr std::string_view Usage = "brixo-calc: usage: brixo-calc [--] TURNS RATIO DIAMETER (or --help)\n";

constexpr std::string_view Help =
    "usage: brixo-calc [--] TURNS RATIO DIAMETER\n"
    "       brixo-calc < calculations\n"
    "       brixo-calc -h | --help | -V | --version\n"
    "\n"
    "Estimates how many metres of line a cast carried:\n"
    "\n"
    "  DIAMETER x 3.14 x RATIO x TURNS / 100\n"
    "\n"
    "worked out in that order, each step rounded to a whole ten-thousandth. The\n"
    "arithmetic is binary, not decimal: a number is read as the nearest binary64\n"
    "(double), each product is the exact product rounded to 64 significant bits\n"
    "(ties to even) and then to a whole ten-thousandth (ties to even). So\n"
    "'brixo-calc 100 0.0025 1' prints 0.0079: 0.0025 is read as a binary number\n"
    "a little above it, where a decimal rounding of 3.14 x 0.0025 = 0.00785 would\n"
    "give 0.0078.\n"
    "\n"
    "  TURNS     turns of the crank it took to reel the line in\n"
    "  RATIO     the reel's ratio: turns of the spool per turn of the crank\n"
    "  DIAMETER  the spool's diameter in centimetres\n"
    "\n"
    "Numbers are read and written in the user's locale (LC_ALL, else LC_NUMERIC,\n"
    "else LANG): under es_ES.UTF-8, 'brixo-calc 155 3,8 7' prints 129,4622. The\n"
    "locale's group separator is accepted between groups of three digits, and\n"
    "never after a leading 0: under es_ES.UTF-8, 0.125 is not a number. A negative\n"
    "first number needs no '--'; '--' ends the options all the same.\n"
    "\n"
    "Without numbers, reads one calculation per line from standard input, the\n"
    "three numbers separated by a single tab, and writes one line for each: the\n"
    "result, or 'error: ' and the reason. A line longer than 1048576 bytes is\n"
    "answered with an error and the lines after it are still answered.\n"
    "\n"
    "Exit status: 0 done; 1 the calculation failed, or reading the input or\n"
    "writing the output failed; 2 wrong arguments.\n"
    "Options: -h, --help  this text; -V, --version  the program's version\n";

std::string Reason(int error)
{
    return error != 0 ? ": " + std::generic_category().message(error) : std::string();
}

// The one output of a run with arguments, which must reach `out`.
int Print(std::ostream& out, std::ostream& err, std::string_view text)
{
    errno = 0;
    if ((out << text).flush().good())
        return 0;
    err << Program << "cannot write the output" << Reason(errno) << '\n';
    return 1;
}

int Calculate(const std::string_view (&operands)[3], std::ostream& out, std::ostream& err, const NumberFormat& format)
{
    const Outcome<Currency> meters = TryCalculateMeters(operands[0], operands[1], operands[2], format);
    if (meters.Failed()) {
        err << Program << ErrorReportText(FailureMessage(meters.failure)) << '\n';
        return 1;
    }
    return Print(out, err, CurrencyToText(meters.value, format) + '\n');
}

int Batch(std::istream& in, std::ostream& out, std::ostream& err, const NumberFormat& format)
{
    const BatchEnd end = RunBatch(*in.rdbuf(), out, format);
    if (end.readFailed)
        err << Program << "cannot read the input" << Reason(end.readError) << '\n';
    if (end.writeFailed)
        err << Program << "cannot write the output" << Reason(end.writeError) << '\n';
    return end.readFailed || end.writeFailed ? 1 : 0;
}

}  // namespace

int RunBrixoCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
                 const NumberFormat& format)
{
    const CommandLine command = ParseCommandLine(args);
    switch (command.action) {
    case CommandLine::Action::Calculate: return Calculate(command.operands, out, err, format);
    case CommandLine::Action::Batch: return Batch(in, out, err, format);
    case CommandLine::Action::Help: return Print(out, err, Help);
    case CommandLine::Action::Version: return Print(out, err, "brixo-calc " + std::string(Version) + '\n');
    case CommandLine::Action::Usage: break;
    }
    err << Program << command.problem << '\n' << Usage;
    return 2;
}

}  // namespace brixo
