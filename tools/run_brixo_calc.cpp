#include "run_brixo_calc.h"

#include <istream>
#include <ostream>
#include <string>

#include "brixo/config.h"
#include "calc/calculate_meters.h"
#include "calc/error_report.h"
#include "calc/exceptions.h"

namespace brixo {
namespace {

constexpr std::string_view Usage = "usage: brixo-calc TURNS RATIO DIAMETER (or --help)\n";

constexpr std::string_view Help =
    "usage: brixo-calc TURNS RATIO DIAMETER\n"
    "       brixo-calc < calculations\n"
    "\n"
    "Estimates how many metres of line a cast carried:\n"
    "\n"
    "  DIAMETER x 3.14 x RATIO x TURNS / 100\n"
    "\n"
    "worked out in that order with four decimal places, each step rounded to a\n"
    "whole ten-thousandth (halves to the even digit).\n"
    "\n"
    "  TURNS     turns of the crank it took to reel the line in\n"
    "  RATIO     the reel's ratio: turns of the spool per turn of the crank\n"
    "  DIAMETER  the spool's diameter in centimetres\n"
    "\n"
    "Numbers are read and written in the user's locale (LC_ALL, else LC_NUMERIC,\n"
    "else LANG): under es_ES.UTF-8, 'brixo-calc 155 3,8 7' prints 129,4622. The\n"
    "locale's group separator is accepted between groups of three digits.\n"
    "\n"
    "Without arguments, reads one calculation per line from standard input, the\n"
    "three numbers separated by a single tab, and writes one line for each: the\n"
    "result, or 'error: ' and the reason.\n"
    "\n"
    "Exit status: 0 done, 1 the calculation failed, 2 wrong arguments.\n"
    "Options: --help, --version\n";

// Splits at tabs into at most three fields; returns the number of fields found.
std::size_t SplitFields(std::string_view line, std::string_view (&fields)[3])
{
    std::size_t count = 0;
    while (true) {
        const std::size_t tab = line.find('\t');
        if (count < 3)
            fields[count] = line.substr(0, tab);
        ++count;
        if (tab == std::string_view::npos)
            return count;
        line.remove_prefix(tab + 1);
    }
}

void RunBatch(std::istream& in, std::ostream& out, const NumberFormat& format)
{
    std::string line;
    while (std::getline(in, line)) {
        std::string_view text = line;
        if (text.ends_with('\r'))
            text.remove_suffix(1);
        std::string_view fields[3];
        const std::size_t count = SplitFields(text, fields);
        if (count != 3) {
            out << "error: expected 3 tab-separated fields, found " << count << '\n';
            continue;
        }
        try {
            out << CalculateMeters(fields[0], fields[1], fields[2], format) << '\n';
        } catch (const Exception& error) {
            out << "error: " << ErrorReportText(error.Message()) << '\n';
        }
    }
    out.flush();
}

}  // namespace

int RunBrixoCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
                 const NumberFormat& format)
{
    if (args.empty()) {
        RunBatch(in, out, format);
        return 0;
    }
    if (args.size() == 1 && args[0] == "--help") {
        out << Help;
        return 0;
    }
    if (args.size() == 1 && args[0] == "--version") {
        out << "brixo-calc " << Version << '\n';
        return 0;
    }
    if (args.size() != 3) {
        err << Usage;
        return 2;
    }
    try {
        out << CalculateMeters(args[0], args[1], args[2], format) << '\n';
        return 0;
    } catch (const Exception& error) {
        err << ErrorReportText(error.Message()) << '\n';
        return 1;
    }
}

}  // namespace brixo
