/*
 * Runs brixo-calc's entry function on in-memory streams and checks its exit status, output and
 * error text; the last two tests start the built program through a shell instead, to meet real
 * devices, directories and environment variables. Tables of cases feed short loops: RunWith turns
 * arguments and input into an Outcome, and ExpectRuns compares it with the expected one. Two
 * stream buffers imitate input that arrives slowly or fails midway. The tables compare texts byte
 * for byte, so a change to a message or to rounding has to be made here too.
 */
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <ios>
#include <iterator>
#include <ranges>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "brixo/config.h"
#include "tests/calc/locale_formats.h"
#include "tools/command_line.h"
#include "tools/quoted_text.h"
#include "tools/run_brixo_calc.h"

namespace brixo {
namespace {

// What one run leaves behind. The two streams are kept apart because a batch reports a bad line
// among its answers in out, while usage errors, refused arguments and the uncalibrated note go to
// err.
struct Outcome {
    // The tables expect 0 for a run that answered, even a batch with refused lines; 1 for a value
    // that cannot be used or a read or write that failed; and 2 for a wrong command line.
    int status;
    std::string out;
    std::string err;
};

// Passes the number format in directly, so these cases do not depend on the locale of the machine.
// The arguments are views: the text behind them must live until the call returns, as string
// literals do.
Outcome RunWith(std::vector<std::string_view> args, const std::string& input, const NumberFormat& format)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBrixoCalc(args, in, out, err, format);
    return {status, out.str(), err.str()};
}

// Follows the specific complaint on a line of its own, so the cases append it to their first line.
// A run with --spool among its options gets SpoolUsage instead, even when the option at fault
// comes before --spool.
const std::string Usage = "brixo-calc: usage: brixo-calc [--] TURNS RATIO DIAMETER (or --help)\n";
const std::string Conversion = "brixo-calc: Invalid variant type conversion.\n";
// Expected on standard error together with status 0 and an answer, so it is a note and not a
// refusal. A capacity alone does not silence it; a calibration cast does, and so do the core and
// capacity together.
const std::string Uncalibrated =
    "brixo-calc: uncalibrated: the full-spool figure, reads long; --calibrate with a "
    "measured cast narrows the band\n";
const std::string SpoolUsage =
    "brixo-calc: usage: brixo-calc --spool [OPTION]... [--] TURNS RATIO DIAMETER (or --help)\n";

// A line of 1048576 bytes is the longest answered, its line end not counted.
std::string LineOfLength(std::size_t length, std::string_view end = "\n")
{
    // The two numbers and two tabs take 4 bytes, so LineOfLength(1048576) adds 1048572 ones to
    // them. The length must be at least 4, or the unsigned subtraction wraps round. The third
    // field is far too long to convert, so a line within the limit shows itself by a conversion
    // error and one beyond it by the length error.
    return "1\t1\t" + std::string(length - 4, '1') + std::string(end);
}

// Each line tries one rule: a good line, an empty third field, a missing field, an empty line, a
// product out of range, a CRLF end, spaces in place of tabs, and a field too many. The last line
// has no line end on purpose, to show that it is answered all the same.
const std::string BatchInput =
    "155\t3.8\t7\n"
    "1\t1\t\n"
    "155\t3.8\n"
    "\n"
    "1\t1\t293737962957159\n"
    "0.5\t0.5\t1\r\n"
    "155 3.8 7\n"
    "1\t1\t1\t1";
// One answer for each line of BatchInput, in the same order, so that a refused line never shifts
// the ones after it. The first is 155 x 3.8 x 7 x 3.14 / 100 = 129.4622. The sixth is 0.5 x 0.5 x
// 1 x 3.14 / 100 = 0.00785, which comes out as 0.0078. An empty line counts as one field, and an
// empty third field still counts as a field, so it fails in conversion instead.
const std::string BatchAnswers =
    "129.4622\n"
    "error: Invalid variant type conversion.\n"
    "error: expected 3 tab-separated fields, found 2\n"
    "error: expected 3 tab-separated fields, found 1\n"
    "error: Invalid floating point operation.\n"
    "0.0078\n"
    "error: expected 3 tab-separated fields, found 1\n"
    "error: expected 3 tab-separated fields, found 4\n";

// One row of a table for ExpectRuns: what goes into a run and the whole Outcome that must come
// out.
struct ArgumentCase {
    const char* name;
    // Views, not copies: a row built from a temporary string would dangle before ExpectRuns reads
    // it.
    std::vector<std::string_view> args;
    // Standard input for the run. It matters to the batch form, which is chosen by giving no
    // numbers; most other rows leave it empty.
    std::string input;
    // Dereferenced without a check, so a row must name a format and not leave this null.
    const NumberFormat* format;
    Outcome expected;
};

// Runs every row even after one fails, because the comparisons are EXPECT and not ASSERT. Status,
// output and errors are compared separately, so a failure shows which of the three differs.
void ExpectRuns(std::span<const ArgumentCase> cases)
{
    for (const ArgumentCase& c : cases) {
        // The rows share the lines below, so without the name in the trace a failure would not
        // tell which row it came from.
        SCOPED_TRACE(c.name);
        const Outcome run = RunWith(c.args, c.input, *c.format);
        EXPECT_EQ(run.status, c.expected.status);
        EXPECT_EQ(run.out, c.expected.out);
        EXPECT_EQ(run.err, c.expected.err);
    }
}

// Covers the plain formula, without --spool, both for one set of numbers and for a batch. The same
// faulty number ends an argument run with status 1 and a message on standard error, but in a batch
// it becomes an error line on standard output and the run goes on to status 0.
TEST(BrixoCalc, AnswersArgumentsAndInputAsDocumented)
{
    // Some rows work in pairs. 100 x 0.0025 x 1 x 3.14 / 100 is 0.00785 as in BatchInput, yet
    // gives 0.0079, because 0.0025 is read slightly high. In the es rows 1.550 is 1550 but 0.125
    // is refused, as a full stop only groups. The length rows sit on both sides of 1048576 bytes:
    // a CRLF end is not counted, a further carriage return is. The byte-order mark is a literal of
    // its own where digits follow, since a hex escape would swallow them.
    const ArgumentCase cases[] = {
        // clang-format off
        {"es: numbers from the arguments", {"155", "3,8", "7"}, "", &test::EsEsFormat, {0, "129,4622\n", ""}},
        {"C: numbers from the arguments", {"155", "3.8", "7"}, "", &test::CFormat, {0, "129.4622\n", ""}},
        {"a negative first number needs no --", {"-155", "3.8", "7"}, "", &test::CFormat, {0, "-129.4622\n", ""}},
        {"-- ends the options", {"--", "-155", "3.8", "7"}, "", &test::CFormat, {0, "-129.4622\n", ""}},
        {"after --, -h is a number that fails", {"--", "-h", "1", "1"}, "", &test::CFormat, {1, "", Conversion}},
        {"0.0025 is read a little above it", {"100", "0.0025", "1"}, "", &test::CFormat, {0, "0.0079\n", ""}},
        {"es: a full stop is no decimal", {"155", "3.8", "7"}, "", &test::EsEsFormat, {1, "", Conversion}},
        {"es: 0.125 is no group", {"1", "1", "0.125"}, "", &test::EsEsFormat, {1, "", Conversion}},
        {"an empty number", {"1", "1", ""}, "", &test::CFormat, {1, "", Conversion}},
        {"a step leaves the range",
         {"1", "1", "293737962957159"},
         "",
         &test::CFormat,
         {1, "", "brixo-calc: Invalid floating point operation.\n"}},
        {"-V", {"-V"}, "", &test::CFormat, {0, "brixo-calc " + std::string(Version) + "\n", ""}},
        {"--version", {"--version"}, "", &test::CFormat, {0, "brixo-calc " + std::string(Version) + "\n", ""}},
        {"two numbers", {"1", "2"}, "", &test::CFormat, {2, "", "brixo-calc: expected 3 numbers, found 2\n" + Usage}},
        {"four numbers",
         {"1", "2", "3", "4"},
         "",
         &test::CFormat,
         {2, "", "brixo-calc: expected 3 numbers, found 4\n" + Usage}},
        {"an unknown option", {"--bogus"}, "", &test::CFormat, {2, "", "brixo-calc: unknown option '--bogus'\n" + Usage}},
        {"an unknown short option with numbers",
         {"1", "-x", "2"},
         "",
         &test::CFormat,
         {2, "", "brixo-calc: unknown option '-x'\n" + Usage}},
        {"batch: every line answered", {}, BatchInput, &test::CFormat, {0, BatchAnswers, ""}},
        {"batch after --", {"--"}, BatchInput, &test::CFormat, {0, BatchAnswers, ""}},
        {"batch: no input", {}, "", &test::CFormat, {0, "", ""}},
        {"batch: es separators",
         {},
         "155\t3,8\t7\n1\t1\t0.125\n1.550\t3,8\t7\n",
         &test::EsEsFormat,
         {0, "129,4622\nerror: Invalid variant type conversion.\n1294,622\n", ""}},
        {"batch: the longest line is answered",
         {},
         LineOfLength(1048576) + "155\t3.8\t7\n",
         &test::CFormat,
         {0, "error: Invalid variant type conversion.\n129.4622\n", ""}},
        {"batch: a longer line is refused, the next answered",
         {},
         "1\t1\t1\n" + LineOfLength(1048577) + "155\t3.8\t7\n",
         &test::CFormat,
         {0, "0.0314\nerror: line longer than 1048576 bytes\n129.4622\n", ""}},
        {"batch: the longest line with a CRLF end is answered",
         {},
         LineOfLength(1048576, "\r\n") + "155\t3.8\t7\r\n",
         &test::CFormat,
         {0, "error: Invalid variant type conversion.\n129.4622\n", ""}},
        {"batch: a longer line with a CRLF end is refused",
         {},
         LineOfLength(1048577, "\r\n") + "155\t3.8\t7\r\n",
         &test::CFormat,
         {0, "error: line longer than 1048576 bytes\n129.4622\n", ""}},
        {"batch: a carriage return inside the longest line is content",
         {},
         LineOfLength(1048576, "\r\r\n") + "155\t3.8\t7\n",
         &test::CFormat,
         {0, "error: line longer than 1048576 bytes\n129.4622\n", ""}},
        {"batch: a byte-order mark before the first line is skipped",
         {},
         "\xEF\xBB\xBF" "155\t3.8\t7\n",
         &test::CFormat,
         {0, "129.4622\n", ""}},
        {"batch: the longest first line after a byte-order mark is answered",
         {},
         "\xEF\xBB\xBF" + LineOfLength(1048576),
         &test::CFormat,
         {0, "error: Invalid variant type conversion.\n", ""}},
        {"batch: a byte-order mark on a later line is content",
         {},
         "1\t1\t1\n\xEF\xBB\xBF" "155\t3.8\t7\n",
         &test::CFormat,
         {0, "0.0314\nerror: Invalid variant type conversion.\n", ""}},
        {"fr: both no-break spaces group, a space does not",
         {},
         "1\u202F550\t3,8\t7\n1\u00A0550\t3,8\t7\n1 550\t3,8\t7\n",
         &test::FrFrFormat,
         {0, "1294,622\n1294,622\nerror: Invalid variant type conversion.\n", ""}},
        {"fr: a no-break space in the arguments", {"1\u00A0550", "3,8", "7"}, "", &test::FrFrFormat, {0, "1294,622\n", ""}},
        {"batch: a last line too long",
         {},
         "1\t1\t1\n" + LineOfLength(3000000),
         &test::CFormat,
         {0, "0.0314\nerror: line longer than 1048576 bytes\n", ""}},
    };
    // clang-format on
    ExpectRuns(cases);
}

// One rule for every form: GNU's, over one table of options.
TEST(BrixoCalc, ReadsEveryFormsOptionsByOneRule)
{
    // Taken from the program itself, so the rows below check when help is given, not what it says;
    // the wording is tested further down.
    const std::string Help = RunWith({"--help"}, "", test::CFormat).out;
    const std::string VersionLine = "brixo-calc " + std::string(Version) + "\n";
    // The rows fix an order of precedence: a wrong option beats --help, --help beats --version
    // wherever they stand, and --version beats numbers. A shortened name works when it fits one
    // option only: --spo can be nothing but --spool, while --s also starts --stick-spacing and is
    // refused as ambiguous. Messages name the full option, so --un is reported as --unit.
    const ArgumentCase cases[] = {
        // clang-format off
        {"--help wins over numbers", {"155", "3.8", "--help"}, "", &test::CFormat, {0, Help, ""}},
        {"--help wins over --version", {"-V", "-h"}, "", &test::CFormat, {0, Help, ""}},
        {"--version wins over numbers", {"1", "--version", "2"}, "", &test::CFormat, {0, VersionLine, ""}},
        {"short options together", {"-Vh"}, "", &test::CFormat, {0, Help, ""}},
        {"a wrong option is refused beside --help", {"--help", "--bogus"}, "", &test::CFormat, {2, "", "brixo-calc: unknown option '--bogus'\n" + Usage}},
        {"--help shortened", {"--hel"}, "", &test::CFormat, {0, Help, ""}},
        {"--version shortened", {"--ver"}, "", &test::CFormat, {0, VersionLine, ""}},
        {"--spool shortened", {"--spo", "155", "3.8", "7"}, "", &test::CFormat, {0, "129.5\t19.8\n", Uncalibrated}},
        {"a start of two options", {"--s", "1", "1", "1"}, "", &test::CFormat, {2, "", "brixo-calc: ambiguous option '--s'\n" + Usage}},
        {"a value for --help", {"--help=x"}, "", &test::CFormat, {2, "", "brixo-calc: option '--help' takes no value\n" + Usage}},
        {"a value for --version with --spool", {"--spool", "--version=1"}, "", &test::CFormat, {2, "", "brixo-calc: option '--version' takes no value\n" + SpoolUsage}},
        {"a value for a shortened option", {"--spool", "--he=x"}, "", &test::CFormat, {2, "", "brixo-calc: option '--help' takes no value\n" + SpoolUsage}},
        {"a usage error before --spool names its form", {"--bogus", "--spool"}, "", &test::CFormat, {2, "", "brixo-calc: unknown option '--bogus'\n" + SpoolUsage}},
        {"a shortened option without its value named in full", {"--spool", "--un"}, "", &test::CFormat, {2, "", "brixo-calc: option '--unit' needs a value\n" + SpoolUsage}},
        {"a model's option without --spool", {"--unit=m", "155", "3.8", "7"}, "", &test::CFormat, {2, "", "brixo-calc: option '--unit' needs --spool\n" + Usage}},
        {"a shortened model's option without --spool", {"155", "3.8", "7", "--cal", "1:1"}, "", &test::CFormat, {2, "", "brixo-calc: option '--calibrate' needs --spool\n" + Usage}},
        {"a lone - is a number", {"-", "1", "1"}, "", &test::CFormat, {1, "", Conversion}},
        // clang-format on
    };
    ExpectRuns(cases);
}

// --help's rows come from the table of options; the man page describes each
// of them, and no other, in OPTIONS.
TEST(BrixoCalc, ManPageDescribesEveryOptionOfTheTable)
{
    // The path is a macro set by the build. The ASSERT below stops the test at once when the page
    // cannot be opened, since an empty page would only produce misleading failures.
    std::ifstream file(BRIXO_CALC_MAN_PAGE);
    ASSERT_TRUE(file) << BRIXO_CALC_MAN_PAGE;
    const std::string page((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The newlines on both sides make this match the heading line itself and not a mention of it
    // in the text.
    const std::size_t start = page.find("\n.SH OPTIONS\n");
    ASSERT_NE(start, std::string::npos);
    // Cuts out the OPTIONS section alone, so an option named elsewhere on the page does not count.
    // Searching from start + 1 skips the section's own heading. Were OPTIONS the last section,
    // find would give npos and substr would run to the end of the page.
    const std::string options = page.substr(start, page.find("\n.SH ", start + 1) - start);
    const std::string help = RunWith({"--help"}, "", test::CFormat).out;
    // Writes a name as the page's source does, with each hyphen escaped: --fill-gap becomes
    // \-\-fill\-gap. Without this the search for a label would find nothing.
    const auto ManName = [](std::string_view name) {
        std::string escaped;
        for (const char c : name)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        return escaped;
    };
    // Long names found in the page, without their leading hyphens and with the escapes removed, so
    // they can be compared with the table's names.
    std::set<std::string> described;
    // Matches a .TP line followed by a .B, .BI or .BR line, which is how an option's entry starts;
    // options mentioned in running text are passed over. The expression is declared in the loop's
    // head because the iterators keep a pointer to it, so it must live as long as the loop.
    for (const std::regex tag(R"((^|\n)\.TP\n\.B[IR]? [^\n]*)");
         const auto& match :
         std::ranges::subrange(std::sregex_iterator(options.begin(), options.end(), tag), std::sregex_iterator())) {
        // A named copy, because the iterators below point into the string and would dangle on a
        // temporary.
        const std::string line = match.str();
        const std::regex name(R"(\\-\\-([a-z]+(\\-[a-z]+)*))");
        // One entry can name more than one long option, so the whole line is searched. Group 1
        // leaves out the leading hyphens: for \-\-fill\-gap it holds fill\-gap, which is stored as
        // fill-gap.
        for (auto it = std::sregex_iterator(line.begin(), line.end(), name); it != std::sregex_iterator(); ++it)
            described.insert(std::regex_replace(it->str(1), std::regex(R"(\\-)"), "-"));
    }
    // Filled from the program's own options while each row is checked, then compared as a whole
    // with what the page describes.
    std::set<std::string> table;
    for (const OptionRow& row : OptionRows()) {
        SCOPED_TRACE(row.name);
        table.insert(row.name);
        // The equals sign is added only for an option that takes a value, so the label also checks
        // that page and help show the option as taking one or not.
        std::string label = std::string("--") + row.name + (row.valueName != nullptr ? "=" : "");
        EXPECT_NE(options.find(ManName(label)), std::string::npos) << "man page: " << label;
        // Zero means that the option has no short form.
        if (row.shortName != 0) {
            label = std::string("-") + row.shortName + ", " + label;
            // The page writes the pair with a quoted comma between two escaped names, such as \-V
            // ", " \-\-version, so the label built for the help text cannot be used here.
            EXPECT_NE(options.find("\\-" + std::string(1, row.shortName) + " \", \" \\-\\-" + row.name),
                      std::string::npos);
        }
        // In the help text a row starts on a new line after two spaces. Including these makes sure
        // that the option has a row of its own and is not just mentioned in an explanation.
        EXPECT_NE(help.find("\n  " + label), std::string::npos) << "--help: " << label;
    }
    described.erase("");
    // Comparing the sets catches both directions: an option missing from the page, and an entry on
    // the page for an option that the table does not have.
    EXPECT_EQ(described, table);
}

// Looks for key phrases and not for the whole text, so the help can be reworded around them
// without touching this test.
TEST(BrixoCalc, HelpExplainsFormulaArithmeticOrderAndLocale)
{
    const Outcome run = RunWith({"--help"}, "", test::CFormat);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // Several parts end in a space on purpose: "--capacity=M " matches only when the placeholder
    // is exactly M, and "--spool " only when nothing is joined to the name.
    for (const char* part : {"brixo-calc [--] TURNS RATIO DIAMETER",
                             "DIAMETER x 3.14 x RATIO x TURNS / 100",
                             "64 significant bits",
                             "'brixo-calc 100 0.0025 1' prints 0.0079",
                             "LC_ALL",
                             "single tab",
                             "-V, --version",
                             "--spool ",
                             "--turns-for=DISTANCE ",
                             "--fill-gap=MM ",
                             "--core=CM ",
                             "--capacity=M ",
                             "--calibrate=TURNS:LENGTH[:WITHIN]",
                             "--rod=LENGTH ",
                             "nine times in ten",
                             "--unit=m|yd|ft|wraps ",
                             "--stick-spacing=LENGTH ",
                             "backing",
                             "shock leader",
                             "braid"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    // The short form must give the same text to the byte, not just contain the same phrases.
    EXPECT_EQ(RunWith({"-h"}, "", test::CFormat).out, run.out);
}

// The reel of the examples: ratio 5.2, a 5.5 cm spool with a 4.3 cm core that
// 200 m of line fill.
TEST(BrixoCalc, SpoolAnswersCalibratesAndInverts)
{
    // Answers are an estimate, a tab and a band, with one decimal. A spool that stayed full would
    // give 68.85 x 5.2 x pi x 5.5 / 100 = 61.9 m; the geometry rows expect 60.0, since the line
    // level is lower while line is out. The rows also check each other: 120 m needs 142.4 turns by
    // geometry, and two casts give 119.9 for 142.4 turns. The second cast narrows the band to 2.2,
    // where the first alone leaves 5.6.
    const ArgumentCase cases[] = {
        // clang-format off
        {"catalogue only: pi where the design has 3.14", {"--spool", "155", "3.8", "7"}, "", &test::CFormat, {0, "129.5\t19.8\n", Uncalibrated}},
        {"the spool's geometry", {"--spool", "--core=4.3", "--capacity=200", "68.85", "5.2", "5.5"}, "", &test::CFormat, {0, "60.0\t1.8\n", ""}},
        {"options before, between and after the numbers", {"68.85", "--core", "4.3", "5.2", "--capacity", "200", "5.5", "--spool"}, "", &test::CFormat, {0, "60.0\t1.8\n", ""}},
        {"--turns-for", {"--spool", "--core=4.3", "--capacity=200", "--turns-for=120", "5.2", "5.5"}, "", &test::CFormat, {0, "142.4\t3.7\n", ""}},
        {"--turns-for with its value apart", {"--spool", "--turns-for", "120", "--core=4.3", "--capacity=200", "5.2", "5.5"}, "", &test::CFormat, {0, "142.4\t3.7\n", ""}},
        {"a fill gap", {"--spool", "--fill-gap=1", "--core=4.3", "--capacity=200", "68.85", "5.2", "5.5"}, "", &test::CFormat, {0, "58.1\t1.8\n", ""}},
        {"one cast in wraps of sticks 12 ft apart", {"--spool", "--unit=wraps", "--calibrate=68:16", "75", "5.2", "5.5"}, "", &test::CFormat, {0, "17.6\t0.6\n", ""}},
        {"two casts", {"--spool", "--calibrate=68.85:60", "--calibrate", "105:90", "142.4", "5.2", "5.5"}, "", &test::CFormat, {0, "119.9\t2.2\n", ""}},
        {"the rod's line in feet", {"--spool", "--unit=wraps", "--rod=14ft", "--calibrate=62.8:16", "75", "5.2", "5.5"}, "", &test::CFormat, {0, "18.8\t0.7\n", ""}},
        {"sticks 2 m apart", {"--spool", "--unit=wraps", "--stick-spacing=2m", "--core=4.3", "--capacity=200", "100", "5.2", "5.5"}, "", &test::CFormat, {0, "43.0\t1.2\n", ""}},
        {"es: decimal commas in and out", {"--spool", "--calibrate=68,85:60", "142,4", "5,2", "5,5"}, "", &test::EsEsFormat, {0, "122,0\t5,6\n", ""}},
        {"fr: grouped with a no-break space", {"--spool", "--unit=ft", "--capacity=1\u00A0500", "--turns-for=1\u202F000", "5,2", "5,5"}, "", &test::FrFrFormat, {0, "339,2\t51,3\n", Uncalibrated}},
        {"a negative first number is a number, and refused", {"--spool", "-155", "3.8", "7"}, "", &test::CFormat, {1, "", "brixo-calc: the turns must not be below zero, not -155.\n"}},
        {"a negative option value is a number", {"--spool", "--fill-gap", "-1", "1", "5.2", "5.5"}, "", &test::CFormat, {1, "", "brixo-calc: the fill gap must not be below zero, not -1 mm.\n"}},
        {"-- ends the options", {"--spool", "--", "-1", "5.2", "5.5"}, "", &test::CFormat, {1, "", "brixo-calc: the turns must not be below zero, not -1.\n"}},
        {"--spool after -- is no option", {"--", "--spool", "1", "1"}, "", &test::CFormat, {1, "", Conversion}},
        {"--help wins", {"--spool", "--unit=km", "--help"}, "", &test::CFormat, {0, RunWith({"--help"}, "", test::CFormat).out, ""}},
        {"batch: the options for every line",
         {"--spool", "--core=4.3", "--capacity=200"},
         "68.85\t5.2\t5.5\n250\t5.2\t5.5\n1\t1\n0\t5.2\t5.5\r\n",
         &test::CFormat,
         {0, "60.0\t1.8\nerror: 250 turns go beyond the spool's line: it is empty after 249.9 turns.\n"
             "error: expected 3 tab-separated fields, found 2\n0.0\t0.4\n", ""}},
        {"batch: a bad option reads no line", {"--spool", "--unit=km"}, "1\t1\t1\n", &test::CFormat, {1, "", "brixo-calc: unknown unit 'km': use m, yd, ft or wraps.\n"}},
        {"batch: an escape byte in a line is quoted", {"--spool"}, "\033[31mX\t3.8\t7\n", &test::CFormat, {0, "error: the turns '\\033[31mX' is not a number.\n", Uncalibrated}},
        {"a newline in an argument stays in its message's line", {"--spool", "1\n2", "3.8", "7"}, "", &test::CFormat, {1, "", "brixo-calc: the turns '1\\n2' is not a number.\n"}},
        {"UTF-8 as it is; a C1 control, a stray byte and a backslash quoted", {"--spool", "--unit=ñ\\\xC2\x9B\xFF", "1", "1", "1"}, "", &test::CFormat, {1, "", "brixo-calc: unknown unit 'ñ\\\\\\302\\233\\377': use m, yd, ft or wraps.\n"}},
        {"an option's name quoted", {"--spool", "--\x1b[2J", "1", "1", "1"}, "", &test::CFormat, {2, "", "brixo-calc: unknown option '--\\033[2J'\n" + SpoolUsage}},
        {"an option's name quoted without --spool", {"--\x1b[2J"}, "", &test::CFormat, {2, "", "brixo-calc: unknown option '--\\033[2J'\n" + Usage}},
        {"es: a decimal point in a cast named", {"--spool", "--calibrate=68.85:60", "142,4", "5,2", "5,5"}, "", &test::EsEsFormat, {1, "", "brixo-calc: the cast '68.85:60' has a decimal point where this locale writes ',': 68,85:60.\n"}},
        {"a diameter in millimetres named", {"--spool", "--calibrate=60:50", "100", "5.2", "55"}, "", &test::CFormat, {1, "", "brixo-calc: a spool of 55 cm is wider than any reel's: the diameter goes in centimetres, so 55 mm is 5.5.\n"}},
        {"the maker's retrieve in place of DIAMETER", {"--spool", "--retrieve=78cm", "--calibrate=60:40", "100", "5.3"}, "", &test::CFormat, {0, "63.2\t2.6\n", ""}},
        {"--turns-for with --retrieve takes RATIO", {"--spool", "--retrieve=31in", "--calibrate=60:40", "--turns-for=60", "5.3"}, "", &test::CFormat, {0, "95.0\t4.2\n", ""}},
        {"--retrieve with DIAMETER too", {"--spool", "--retrieve=78cm", "100", "5.3", "4.7"}, "", &test::CFormat, {2, "", "brixo-calc: expected 2 numbers (TURNS RATIO with --retrieve), found 3\n" + SpoolUsage}},
        {"--retrieve without numbers", {"--spool", "--retrieve=78cm"}, "100\t5.3\t4.7\n", &test::CFormat, {2, "", "brixo-calc: --retrieve takes TURNS RATIO as arguments; lines on standard input give DIAMETER\n" + SpoolUsage}},
        {"no infinite answer", {"--spool", "--turns-for=1e308", "3.8", "7"}, "", &test::CFormat, {1, "", "brixo-calc: no finite answer: the numbers are too large for any reel; check the turns, the ratio and the diameter.\n"}},
        {"two numbers", {"--spool", "1", "2"}, "", &test::CFormat, {2, "", "brixo-calc: expected 3 numbers, found 2\n" + SpoolUsage}},
        {"--turns-for with three numbers", {"--spool", "--turns-for=60", "1", "5.2", "5.5"}, "", &test::CFormat, {2, "", "brixo-calc: --turns-for takes RATIO and DIAMETER, found 3 numbers\n" + SpoolUsage}},
        {"an unknown option", {"--spool", "--bogus=1", "1", "1", "1"}, "", &test::CFormat, {2, "", "brixo-calc: unknown option '--bogus'\n" + SpoolUsage}},
        {"an ambiguous option", {"--spool", "--ca=200", "1", "1", "1"}, "", &test::CFormat, {2, "", "brixo-calc: ambiguous option '--ca'\n" + SpoolUsage}},
        {"an abbreviated option", {"--spool", "--cap=200", "--co", "4.3", "68.85", "5.2", "5.5"}, "", &test::CFormat, {0, "60.0\t1.8\n", ""}},
        {"an unknown short option", {"--spool", "-x", "1", "1", "1"}, "", &test::CFormat, {2, "", "brixo-calc: unknown option '-x'\n" + SpoolUsage}},
        {"a value for --spool", {"--spool=yes", "1", "1", "1", "--spool"}, "", &test::CFormat, {2, "", "brixo-calc: option '--spool' takes no value\n" + SpoolUsage}},
        {"an option without its value", {"--spool", "1", "1", "1", "--unit"}, "", &test::CFormat, {2, "", "brixo-calc: option '--unit' needs a value\n" + SpoolUsage}},
    };
    // clang-format on
    ExpectRuns(cases);
}

// What brixo-calc echoes reaches the terminal as text only: well-formed
// UTF-8 as it is, anything a terminal could act on as an escape.
TEST(BrixoCalc, QuotedTextLeavesOnlyPrintableText)
{
    // Bytes that are not let through are written one by one as three octal digits: 0x9B is 2 x 64
    // + 3 x 8 + 3, so \233. The sequences F4 90 80 80, for U+110000, and ED A0 80, for a
    // surrogate, look like UTF-8 but encode no valid character, so they are escaped like stray
    // bytes.
    const struct {
        std::string_view name;
        // A view and not a C string, because one case holds a NUL; that case gives its length, or
        // the text would end at the NUL.
        std::string_view text;
        std::string_view quoted;
        // clang-format off
    } cases[] = {
        {"printable ASCII as it is", "60:45 m", "60:45 m"},
        {"two, three and four bytes of UTF-8 as they are", "ñ€\xF0\x9F\x8E\xA3", "ñ€\xF0\x9F\x8E\xA3"},
        {"tab, newline, return and backslash by name", "\t\n\r\\", "\\t\\n\\r\\\\"},
        {"escape, NUL and DEL in octal", std::string_view("\x1B\0\x7F", 3), "\\033\\000\\177"},
        {"a C1 control in octal, byte by byte", "\xC2\x9B", "\\302\\233"},
        {"an overlong form and a surrogate in octal", "\xE0\x80\xAF\xED\xA0\x80", "\\340\\200\\257\\355\\240\\200"},
        {"a sequence cut short at the end", "a\xE2\x82", "a\\342\\202"},
        {"a code point past U+10FFFF in octal", "\xF4\x90\x80\x80", "\\364\\220\\200\\200"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(QuotedText(c.text), c.quoted) << c.name;
}

// Every refusal: a message that says what is probably wrong, status 1, and
// nothing on standard output.
TEST(BrixoCalc, SpoolRefusesBadInputWithAMessage)
{
    // The rows leave out what all refusals share: --spool in front, the program's name, and the
    // full stop and line end. Several sit right on a limit: a core of 5.5 cm equals the line
    // level, and a fill gap of 27.5 mm, taken twice, is the whole 5.5 cm diameter. Others give
    // casts that are possible one at a time but not together.
    const struct {
        std::vector<std::string_view> args;
        std::string message;
        // clang-format off
    } cases[] = {
        {{"--core=5.5", "--capacity=200", "1", "5.2", "5.5"}, "the core (5.5 cm) is not smaller than the line level (5.5 cm): both go in centimetres"},
        {{"--capacity=0", "1", "5.2", "5.5"}, "the capacity must be above zero, in metres of this line, not 0"},
        {{"--core=4.3", "--capacity=-200", "1", "5.2", "5.5"}, "the capacity must be above zero, in metres of this line, not -200"},
        {{"--core=4.3", "1", "5.2", "5.5"}, "the core tells how deep the spool is only with the capacity: how many metres of this line fill it"},
        {{"--core=4.3", "--capacity=200", "--calibrate=68.85:60", "1", "5.2", "5.5"}, "give the core and capacity or calibration casts, not both: each says how fast the line level falls"},
        {{"--core=4.3", "--capacity=200", "250", "5.2", "5.5"}, "250 turns go beyond the spool's line: it is empty after 249.9 turns"},
        {{"--core=4.3", "--capacity=200", "--turns-for=201", "5.2", "5.5"}, "201.0 m is more line than the spool holds, 200.0 m at most"},
        {{"--calibrate=50:48", "1", "5.2", "5.5"}, "the cast 50:48 cannot be: 50 turns bring back 44.3 m from a brim-full spool, too little however the turns were counted and the line was measured; check the ratio, the diameter in centimetres and that the length is in m"},
        {{"--unit=yd", "--calibrate=50:20", "1", "5.2", "5.5"}, "the cast 50:20 cannot be: less than half of the 48.4 yd that 50 turns bring back from a full spool would need the line level to fall below the spool's centre; check the turns and that the length is in yd"},
        {{"--capacity=50", "--calibrate=68.85:60", "1", "5.2", "5.5"}, "the cast 68.85:60 cannot be: it is longer than the line on the spool, 50.0 m; check the capacity and that the length is in m"},
        {{"--calibrate=40:30", "--calibrate=80:70", "1", "5.2", "5.5"}, "the casts contradict each other: 40:30 is 3.9 m off the line the others give, more than half a turn and its measuring allow; check its turns and length"},
        {{"--calibrate=20:20", "--calibrate=40:30", "--calibrate=45:20", "1", "5.2", "5.5"}, "the casts contradict each other: together they say the spool would be empty before 40:30; check each cast's turns and length"},
        {{"--calibrate=50:40", "--calibrate=50:42", "1", "5.2", "5.5"}, "the casts 50:40 and 50:42 took the same turns but are 2.0 m apart, more than half a turn and their measuring allow: one of them is mistyped"},
        {{"--unit=km", "1", "5.2", "5.5"}, "unknown unit 'km': use m, yd, ft or wraps"},
        {{"--unit=wraps", "--stick-spacing=12", "1", "5.2", "5.5"}, "the stick spacing '12' needs its unit: 12ft, 2m or 4yd"},
        {{"--calibrate=60-45", "1", "5.2", "5.5"}, "the cast '60-45' is not TURNS:LENGTH or TURNS:LENGTH:WITHIN, such as 60:45 or 60:45:1"},
        {{"--calibrate=60:", "1", "5.2", "5.5"}, "the cast '60:' is not TURNS:LENGTH or TURNS:LENGTH:WITHIN, such as 60:45 or 60:45:1"},
        {{"--rod=4.2m", "--calibrate=62.8:4", "1", "5.2", "5.5"}, "the cast '62.8:4' is no longer than the rod's line, 4.2 m: the length goes from the lead to the reel"},
        {{"--rod=4.2m", "--turns-for=4", "5.2", "5.5"}, "4.0 m is shorter than the rod's line, 4.2 m, which no turn brings back"},
        {{"--fill-gap=27.5", "1", "5.2", "5.5"}, "a fill gap of 27.5 mm leaves no line on a spool of 5.5 cm: the gap goes in millimetres, the diameter in centimetres"},
        {{"1", "5,2", "5.5"}, "the ratio '5,2' is not a number"},
        {{"--calibrate=60:0", "1", "5.2", "5.5"}, "the cast '60:0' needs turns and a length above zero"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Put first so that the values after it are read by the spool form; a fresh vector for
        // each row keeps arguments from leaking into the next.
        std::vector<std::string_view> args{"--spool"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        SCOPED_TRACE(c.message);
        // The input is empty, as every row carries numbers and no batch is started.
        const Outcome run = RunWith(args, "", test::CFormat);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "brixo-calc: " + c.message + ".\n");
    }
}

// Gives `text` a byte per read, as a slow pipe may.
class TrickleInput : public std::streambuf {
public:
    // Takes its own copy of the text, so the buffer does not depend on the case that supplied it.
    explicit TrickleInput(std::string text) : text_(std::move(text)) {}

protected:
    // Only block reads are served: underflow is not overridden, so reading by character would find
    // the end at once. A count below size does not mean the end here, and istream::read would take
    // it as such; a reader has to ask again until it gets 0.
    std::streamsize xsgetn(char* block, std::streamsize size) override
    {
        // Zero marks the end of the input. The check on size comes first because an empty block
        // has no room for even one byte.
        if (size == 0 || next_ == text_.size())
            return 0;
        *block = text_[next_++];
        return 1;
    }

private:
    std::string text_;
    // Position of the next byte to give; it never passes the end of the text, where the reads
    // start to return 0.
    std::size_t next_ = 0;
};

// Feeds each text once byte by byte and once whole, and expects the same result. The slow way
// splits a byte-order mark and a CRLF end across reads, so the program has to remember what it has
// seen so far instead of looking at one block.
TEST(BrixoCalc, BatchAnswersTheSameHoweverTheInputArrives)
{
    // The mark is skipped only when all three bytes are there; one or two of them are content,
    // even at the end of the input. A mark alone leaves no line and so no answer, while a mark and
    // a line end leave one empty line, which is answered with an error.
    const struct {
        const char* name;
        std::string input;
        std::string output;
        // clang-format off
    } cases[] = {
        {"a byte-order mark, then a line", "\xEF\xBB\xBF" "155\t3.8\t7\n", "129.4622\n"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", ""},
        {"a byte-order mark and an empty line", "\xEF\xBB\xBF\n", "error: expected 3 tab-separated fields, found 1\n"},
        {"two bytes of a mark are content", "\xEF\xBB", "error: expected 3 tab-separated fields, found 1\n"},
        {"a mark's first byte before a number is content", "\xEF" "155\t3.8\t7", "error: Invalid variant type conversion.\n"},
        {"a short line with a CRLF end", "1\t1\t1\r\n", "0.0314\n"},
        {"the lines of the table", BatchInput, BatchAnswers},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the stream that uses it: the stream does not own its buffer, so the
        // buffer must be destroyed after it.
        TrickleInput trickle(c.input);
        std::istream slowly(&trickle);
        std::istringstream atOnce(c.input);
        // The casts give both pointers one type, without which the list could not be deduced. New
        // output streams are made on each pass, so the second result is not added to the first.
        for (std::istream* in : {static_cast<std::istream*>(&slowly), static_cast<std::istream*>(&atOnce)}) {
            std::ostringstream out;
            std::ostringstream err;
            EXPECT_EQ(RunBrixoCalc({}, *in, out, err, test::CFormat), 0);
            EXPECT_EQ(out.str(), c.output);
            EXPECT_EQ(err.str(), "");
        }
    }
}

// Gives `text`, then fails as a file that cannot be read does.
class FailingInput : public std::streambuf {
public:
    // The error is kept as a code, not a message, so that a test can choose between a system error
    // and one that carries no system reason.
    FailingInput(std::string text, std::error_code error) : text_(std::move(text)), error_(error) {}

protected:
    // Hands out the text first and fails only on a later call, which puts the failure after good
    // data, as on a file that breaks off midway.
    std::streamsize xsgetn(char* block, std::streamsize size) override
    {
        // Thrown instead of returning 0, which would look like an ordinary end of input. The code
        // travels inside the exception, from where the reason in the expected message can be
        // taken.
        if (text_.empty())
            throw std::ios_base::failure("read", error_);
        // Never gives more than is left or than the block can hold. The type is spelled out
        // because size() is unsigned and streamsize is signed, and std::min needs both alike.
        const std::streamsize given = std::min<std::streamsize>(size, static_cast<std::streamsize>(text_.size()));
        text_.copy(block, static_cast<std::size_t>(given));
        // Drops what was given, so that the text becomes empty and the next read fails.
        text_.erase(0, static_cast<std::size_t>(given));
        return given;
    }

private:
    std::string text_;
    std::error_code error_;
};

// An unreadable input ends with status 1, yet answers already worked out are kept. The two codes
// show that the system's reason is added for EIO and left out for the general stream error, which
// would tell the user nothing more.
TEST(BrixoCalc, ReadErrorEndsTheBatchAfterTheLinesBeforeIt)
{
    const struct {
        std::error_code error;
        const char* message;
        // clang-format off
    } cases[] = {
        {std::error_code(EIO, std::generic_category()), "brixo-calc: cannot read the input: Input/output error\n"},
        {std::io_errc::stream, "brixo-calc: cannot read the input\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The second line breaks off before its line end. It must get no answer, not even the
        // error for too few fields, because the rest of it was never read; at a normal end of
        // input it would have been answered.
        FailingInput input("155\t3.8\t7\n1\t1", c.error);
        std::istream in(&input);
        std::ostringstream out;
        std::ostringstream err;
        // Called directly and not through RunWith, which can only supply input that reads without
        // failing.
        EXPECT_EQ(RunBrixoCalc({}, in, out, err, test::CFormat), 1);
        EXPECT_EQ(out.str(), "129.4622\n");
        EXPECT_EQ(err.str(), c.message);
    }
}

// The result of a shell command: its exit status, or -1 when it could not be started or did not
// exit normally, and whatever it wrote to its standard output.
struct ShellRun {
    int status;
    std::string output;
};

// Runs the command through the system's shell, so redirections and pipes in it work. For a
// pipeline the status is that of its last command, which is why the program under test stands last
// in the cases.
ShellRun RunShell(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, "popen failed"};
    std::string output;
    char buffer[256];
    // Reads to the end before closing, so that the program can neither block on a full pipe nor
    // lose its reader halfway. The count is used because the buffer is not ended with a NUL.
    while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, size);
    const int status = pclose(pipe);
    // pclose returns a wait status, from which the exit code may be taken only after a normal
    // exit. A program killed by a signal gives -1, which no case expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The real program against the system: a full disk and input that cannot be read.
TEST(BrixoCalc, ProgramReportsFailedReadsAndWrites)
{
    // LC_ALL=C stands right before the program, so it applies to it even inside a pipeline; it
    // fixes the decimal point and the language of the system's error texts. The single quotes keep
    // a path with spaces in one piece.
    const std::string program = std::string("LC_ALL=C '") + BRIXO_CALC_EXECUTABLE + "'";
    // /dev/full refuses every write with this system error, so a full disk can be tried without
    // filling one.
    const std::string full = "brixo-calc: cannot write the output: No space left on device\n";
    const struct {
        // The order of the redirections matters: 2>&1 first sends errors to the captured pipe, and
        // only then does the output go to the device. The other way round both would go to the
        // device. The rows with 2>/dev/null capture standard output instead, to show that a
        // refusal writes nothing there.
        std::string command;  // standard error only is captured
        // A short answer may fail only when it is flushed at the end, so one row sends 100000
        // lines, about 900000 bytes of answers, to make a write fail during the batch too. Input
        // from the root directory opens but cannot be read.
        ShellRun expected;
        // clang-format off
    } cases[] = {
        {program + " 155 3.8 7 2>&1 >/dev/full", {1, full}},
        {program + " --help 2>&1 >/dev/full", {1, full}},
        {program + " -V 2>&1 >/dev/full", {1, full}},
        {"printf '155\\t3.8\\t7\\n' | " + program + " 2>&1 >/dev/full", {1, full}},
        {"yes '155\t3.8\t7' | head -n 100000 | " + program + " 2>&1 >/dev/full", {1, full}},
        {program + " 2>&1 >/dev/null </", {1, "brixo-calc: cannot read the input: Is a directory\n"}},
        {program + " 155 3.8 7 2>&1 >/dev/null", {0, ""}},
        {program + " --spool --core=4.3 --capacity=200 155 3.8 7 2>&1 >/dev/full", {1, full}},
        {"printf '155\\t3.8\\t7\\n' | " + program + " --spool --core=4.3 --capacity=200 2>&1 >/dev/full", {1, full}},
        {program + " --spool --core=4.3 --capacity=200 2>&1 >/dev/null </", {1, "brixo-calc: cannot read the input: Is a directory\n"}},
        {program + " --spool 155 3.8 7 2>&1 >/dev/null", {0, Uncalibrated}},
        {program + " --spool --unit=km 1 1 1 2>/dev/null", {1, ""}},
        {program + " --spool 1e300 1e300 1e300 2>/dev/null", {1, ""}},
        {program + " --spool --calibrate=50:48 1 5.2 5.5 2>&1 >/dev/null",
         {1, "brixo-calc: the cast 50:48 cannot be: 50 turns bring back 44.3 m from a brim-full spool, too little "
             "however the turns were counted and the line was measured; "
             "check the ratio, the diameter in centimetres and that the length is in m.\n"}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        const ShellRun run = RunShell(c.command);
        EXPECT_EQ(run.status, c.expected.status);
        EXPECT_EQ(run.output, c.expected.output);
    }
}

// The real program takes its number format from the environment: LC_ALL,
// else LC_NUMERIC, else LANG.
TEST(BrixoCalc, ProgramFollowsTheEnvironmentLocale)
{
    // The rows pit the variables against each other: C in LC_ALL wins over Spanish in LANG, and
    // German in LC_NUMERIC over English in LANG. The format applies to option values and to
    // figures inside messages as well, so the Spanish refusal says 44,3 m.
    const struct {
        const char* environment;
        // Pasted into the command without quotes, so the shell splits it into separate arguments
        // at the spaces.
        const char* arguments;
        // Both streams together, in the order they are written: the uncalibrated note comes before
        // the answer.
        const char* output;
        // clang-format off
    } cases[] = {
        {"LC_ALL=es_ES.UTF-8", "155 3,8 7", "129,4622\n"},
        {"LC_ALL=es_ES.UTF-8 LANG=en_US.UTF-8", "1.550 3,8 7", "1294,622\n"},
        {"LC_NUMERIC=de_DE.UTF-8 LANG=en_US.UTF-8", "155 3,8 7", "129,4622\n"},
        {"LANG=fr_FR.UTF-8", "155 3.8 7", "brixo-calc: Invalid variant type conversion.\n"},
        {"LC_ALL=C LANG=es_ES.UTF-8", "155 3.8 7", "129.4622\n"},
        {"LC_ALL=C", "--spool --calibrate=68.85:60 142.4 5.2 5.5", "122.0\t5.6\n"},
        {"LC_ALL=es_ES.UTF-8", "--spool --calibrate=68,85:60 142,4 5,2 5,5", "122,0\t5,6\n"},
        {"LC_ALL=fr_FR.UTF-8", "--spool --calibrate=68,85:60 142,4 5,2 5,5", "122,0\t5,6\n"},
        {"LC_ALL=fr_FR.UTF-8", "--spool --unit=yd --turns-for=1\u202F000 5,2 5,5", "brixo-calc: uncalibrated: the full-spool figure, reads long; --calibrate with a measured cast narrows the band\n1017,7\t153,1\n"},
        {"LC_ALL=es_ES.UTF-8", "--spool --calibrate=50:48 1 5,2 5,5", "brixo-calc: the cast 50:48 cannot be: 50 turns bring back 44,3 m from a brim-full spool, too little however the turns were counted and the line was measured; check the ratio, the diameter in centimetres and that the length is in m.\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // First removes the locale variables that the test run itself may have inherited, then
        // sets those of the row; a leftover LC_ALL would override the row's LANG and change the
        // result.
        const std::string command = std::string("env -u LC_ALL -u LC_NUMERIC -u LANG -u LANGUAGE ") + c.environment +
                                    " '" + BRIXO_CALC_EXECUTABLE + "' " + c.arguments + " 2>&1";
        SCOPED_TRACE(command);
        // Only the text is compared here, as the exit statuses are covered by the tests above.
        EXPECT_EQ(RunShell(command).output, c.output);
    }
}

}  // namespace
}  // namespace brixo
