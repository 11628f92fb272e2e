/*
 * Turns parsed arguments into output, diagnostics and an exit code. RunBrixoCalc answers help,
 * version and usage errors first, then sends a --spool run to Spool and the rest to Calculate or a
 * batch over standard input. A single result goes out through Print, which checks that it was
 * written, while a batch ends in Report, which turns read and write failures into the code.
 * Messages about the run as a whole go to `err`, which leaves `out` to the answers.
 */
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
#include "calc/text_to_number.h"
#include "tools/batch_mode.h"
#include "tools/command_line.h"
#include "tools/quoted_text.h"
#include "tools/spool_lines.h"

namespace brixo {
namespace {

// The usage texts and UncalibratedNote already begin with this prefix, so they are written without
// it.
constexpr std::string_view Program = "brixo-calc: ";

constexpr std::string_view Usage = "brixo-calc: usage: brixo-calc [--] TURNS RATIO DIAMETER (or --help)\n";

constexpr std::string_view SpoolUsage =
    "brixo-calc: usage: brixo-calc --spool [OPTION]... [--] TURNS RATIO DIAMETER (or --help)\n";

// --help: the text before the options' rows and the text after them.
constexpr std::string_view HelpHead =
    "usage: brixo-calc [--] TURNS RATIO DIAMETER\n"
    "       brixo-calc < calculations\n"
    "       brixo-calc --spool [OPTION]... [--] TURNS RATIO DIAMETER\n"
    "       brixo-calc --spool [OPTION]... --turns-for=DISTANCE [--] RATIO DIAMETER\n"
    "       brixo-calc --spool [OPTION]... --retrieve=LENGTH [--] TURNS RATIO\n"
    "       brixo-calc --spool [OPTION]... < casts\n"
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
    "With --spool, brixo-calc estimates the cast apart from that figure, following\n"
    "the line level: after a cast the line sits lower on the spool and every turn\n"
    "brings back less, so turns x catalogue retrieve always reads long. It prints\n"
    "the estimate, a tab, and the half-width of its band, each with one decimal.\n"
    "The band holds the true length nine times in ten given what brixo-calc was\n"
    "told: half a turn on every count, how closely each calibration cast was\n"
    "measured, the fit's uncertainty and, unless two casts fit it, where the line\n"
    "sits to a millimetre either way. With one cast, a turn is taken to bring\n"
    "back 1.5 % less than pi x DIAMETER x RATIO, give or take 1.5 %, for stretch;\n"
    "with one cast and --capacity, the line sits no lower than where the spool\n"
    "would have held less than the casts, which narrows the band of long ones.\n"
    "With no casts and no core, the estimate is\n"
    "the full-spool figure, which reads long: brixo-calc says so on standard\n"
    "error and widens the band by 15 % of the length.\n"
    "Line wound in layers keeps its volume; N turns bring back\n"
    "\n"
    "  L(N) = a x N - b x N^2,  a = pi x RATIO x the full line level's diameter\n"
    "\n"
    "With --spool, DIAMETER is where the line sits when the spool is full. A\n"
    "catalogue's spool diameter is the rim, 1-2 mm above the line: give\n"
    "--fill-gap, or calibrate with two casts at different distances.\n"
    "With no more than RATIO and DIAMETER, b = 0 and the estimate is the figure\n"
    "above with pi in place of 3.14. The model knows nothing of backing under the\n"
    "line, a thick shock leader, loose winding or braid slipping on the spool.\n"
    "\n"
    "Options and numbers come in any order, an option's value after '=' or as the\n"
    "next argument. A long option may be shortened to any start that names it\n"
    "alone (--cal for --calibrate). --help, then --version, wins over the other\n"
    "options and numbers, though a wrong option is still refused.\n"
    "The options other than --spool, --help and --version need --spool.\n"
    "\n";

constexpr std::string_view HelpTail =
    "\n"
    "For example, a cast measured at 16 wraps of sticks 12 ft apart took 62.8 turns\n"
    "to reel in, with 4.2 m of line from the reel to the lead at the rod's tip; how\n"
    "far went the next, which took 75?\n"
    "  brixo-calc --spool --unit=wraps --rod=4.2m --calibrate=62.8:16 75 5.2 5.5\n"
    "Without numbers, --spool reads TURNS RATIO DIAMETER lines from standard input.\n"
    "\n"
    "Exit status: 0 done; 1 the calculation failed, or reading the input or\n"
    "writing the output failed; 2 wrong arguments.\n";

// Zero means that no cause is known and gives an empty text, so the message ends without a
// dangling colon. Otherwise the text brings its own separator, and callers append it directly.
std::string Reason(int error)
{
    return error != 0 ? ": " + std::generic_category().message(error) : std::string();
}

// The one output of a run with arguments, which must reach `out`.
int Print(std::ostream& out, std::ostream& err, std::string_view text)
{
    // Cleared first, so that a value left by an earlier call is not reported as the cause of this
    // failure.
    errno = 0;
    // The flush matters: a full disk may show only when buffered text is written out, and without
    // it the run could return 0 for output that was lost.
    if ((out << text).flush().good())
        return 0;
    err << Program << "cannot write the output" << Reason(errno) << '\n';
    return 1;
}

// Indexes three operands without checking, relying on the parser to choose Action::Calculate only
// when they are there.
int Calculate(const std::vector<std::string_view>& operands, std::ostream& out, std::ostream& err,
              const NumberFormat& format)
{
    // With 155, 3.8 and 7, the formula in the help goes 7 x 3.14 = 21.98, x 3.8 = 83.524, x 155 =
    // 12946.22, and / 100 gives 129.4622.
    const Outcome<Currency> meters = TryCalculateMeters(operands[0], operands[1], operands[2], format);
    if (meters.Failed()) {
        err << Program << ErrorReportText(FailureMessage(meters.failure)) << '\n';
        return 1;
    }
    return Print(out, err, CurrencyToText(meters.value, format) + '\n');
}

// The two failures are tested apart, so if both are set both are reported, each with its own
// cause; either one makes the code 1.
int Report(const BatchEnd& end, std::ostream& err)
{
    if (end.readFailed)
        err << Program << "cannot read the input" << Reason(end.readError) << '\n';
    if (end.writeFailed)
        err << Program << "cannot write the output" << Reason(end.writeError) << '\n';
    return end.readFailed || end.writeFailed ? 1 : 0;
}

// Returns 1, not 2: the arguments had a valid form, but the setup or the estimate failed. Quoting
// keeps a newline in the message from splitting the diagnostic.
int Failed(std::ostream& err, const SpoolError& error)
{
    err << Program << QuotedText(ErrorReportText(error.message)) << '\n';
    return 1;
}

// Said once on standard error where nothing but the full-spool figure is
// known, which the band alone would not tell a script's reader.
constexpr std::string_view UncalibratedNote =
    "brixo-calc: uncalibrated: the full-spool figure, reads long; --calibrate with a measured cast narrows the band\n";

// Common end of a single estimate and of --turns-for. The failure is tested first, so a failed run
// prints its error without the uncalibrated note. The note goes to `err` and leaves the one line
// on `out` unchanged for a script.
int Answer(const SpoolOutcome<SpoolAnswer>& answer, bool uncalibrated, std::ostream& out, std::ostream& err,
           const NumberFormat& format)
{
    if (answer.Failed())
        return Failed(err, answer.failure);
    if (uncalibrated)
        err << UncalibratedNote;
    std::string text;
    AppendSpoolAnswer(answer.value, format, text);
    return Print(out, err, text + '\n');
}

// Reads the model's options before looking at the action, so a setup that can't be read fails with
// 1 even in a batch, before any line of input is taken.
int Spool(const CommandLine& command, std::istream& in, std::ostream& out, std::ostream& err,
          const NumberFormat& format)
{
    const NumberReader reader(format);
    const SpoolOutcome<SpoolSetup> setup = TryReadSpoolSetup(command.texts, reader, format);
    if (setup.Failed())
        return Failed(err, setup.failure);
    const std::vector<std::string_view>& numbers = command.numbers;
    const bool uncalibrated = IsUncalibrated(setup.value);
    switch (command.action) {
    // With --retrieve the third operand is present but empty, so the index is still valid.
    case CommandLine::Action::Calculate:
        return Answer(TryEstimateCast(numbers[0], numbers[1], numbers[2], setup.value, reader, format), uncalibrated,
                      out, err, format);
    // RATIO and DIAMETER move to places 0 and 1, because the distance came with the option and
    // TURNS is what is asked for.
    case CommandLine::Action::TurnsFor:
        return Answer(TryTurnsFor(command.distance, numbers[0], numbers[1], setup.value, reader, format), uncalibrated,
                      out, err, format);
    // Only Batch arrives here, as RunBrixoCalc has already returned for help, version and usage.
    // The note is written once, before the first line, rather than with each answer.
    default:
        if (uncalibrated)
            err << UncalibratedNote;
        // The calculator keeps references to the setup and the format, so `setup` must live until
        // RunBatch returns, as this local does.
        return Report(RunBatch(*in.rdbuf(), out, SpoolLineCalculator(setup.value, format)), err);
    }
}

}  // namespace

// Help, version and usage return before the model's options are read as values, so --help works
// even beside a --core text that is not a number.
int RunBrixoCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
                 const NumberFormat& format)
{
    const CommandLine command = ParseCommandLine(args);
    switch (command.action) {
    case CommandLine::Action::Help:
        return Print(out, err, std::string(HelpHead) + OptionsHelp() + std::string(HelpTail));
    case CommandLine::Action::Version: return Print(out, err, "brixo-calc " + std::string(Version) + '\n');
    // Quoting keeps a control byte in the problem text from reaching the terminal.
    case CommandLine::Action::Usage:
        err << Program << QuotedText(command.problem) << '\n' << (command.spool ? SpoolUsage : Usage);
        return 2;
    default: break;
    }
    // Tested before the plain Calculate, as both forms share that action: a --spool run with three
    // numbers would otherwise get the plain figure.
    if (command.spool)
        return Spool(command, in, out, err, format);
    if (command.action == CommandLine::Action::Calculate)
        return Calculate(command.numbers, out, err, format);
    return Report(RunBatch(*in.rdbuf(), out, format), err);
}

}  // namespace brixo
