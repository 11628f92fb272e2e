#include <cerrno>
#include <cstdio>
#include <ios>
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
#include "tools/run_brixo_calc.h"

namespace brixo {
namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunWith(std::vector<std::string_view> args, const std::string& input, const NumberFormat& format)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunBrixoCalc(args, in, out, err, format);
    return {status, out.str(), err.str()};
}

const std::string Usage = "brixo-calc: usage: brixo-calc [--] TURNS RATIO DIAMETER (or --help)\n";
const std::string Conversion = "brixo-calc: Invalid variant type conversion.\n";

// A line of 1048576 bytes is the longest answered, its line end not counted.
std::string LineOfLength(std::size_t length, std::string_view end = "\n")
{
    return "1\t1\t" + std::string(length - 4, '1') + std::string(end);
}

const std::string BatchInput =
    "155\t3.8\t7\n"
    "1\t1\t\n"
    "155\t3.8\n"
    "\n"
    "1\t1\t293737962957159\n"
    "0.5\t0.5\t1\r\n"
    "155 3.8 7\n"
    "1\t1\t1\t1";
const std::string BatchAnswers =
    "129.4622\n"
    "error: Invalid variant type conversion.\n"
    "error: expected 3 tab-separated fields, found 2\n"
    "error: expected 3 tab-separated fields, found 1\n"
    "error: Invalid floating point operation.\n"
    "0.0078\n"
    "error: expected 3 tab-separated fields, found 1\n"
    "error: expected 3 tab-separated fields, found 4\n";

TEST(BrixoCalc, AnswersArgumentsAndInputAsDocumented)
{
    const struct {
        const char* name;
        std::vector<std::string_view> args;
        std::string input;
        const NumberFormat* format;
        Outcome expected;
        // clang-format off
    } cases[] = {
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
        {"an option with numbers",
         {"155", "3.8", "--help"},
         "",
         &test::CFormat,
         {2, "", "brixo-calc: '--help' takes no other arguments\n" + Usage}},
        {"two options", {"-V", "-h"}, "", &test::CFormat, {2, "", "brixo-calc: '-V' takes no other arguments\n" + Usage}},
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = RunWith(c.args, c.input, *c.format);
        EXPECT_EQ(run.status, c.expected.status);
        EXPECT_EQ(run.out, c.expected.out);
        EXPECT_EQ(run.err, c.expected.err);
    }
}

TEST(BrixoCalc, HelpExplainsFormulaArithmeticOrderAndLocale)
{
    const Outcome run = RunWith({"--help"}, "", test::CFormat);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* part :
         {"brixo-calc [--] TURNS RATIO DIAMETER", "DIAMETER x 3.14 x RATIO x TURNS / 100", "64 significant bits",
          "'brixo-calc 100 0.0025 1' prints 0.0079", "LC_ALL", "single tab", "-V, --version"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
    EXPECT_EQ(RunWith({"-h"}, "", test::CFormat).out, run.out);
}

// Gives `text` a byte per read, as a slow pipe may.
class TrickleInput : public std::streambuf {
public:
    explicit TrickleInput(std::string text) : text_(std::move(text)) {}

protected:
    std::streamsize xsgetn(char* block, std::streamsize size) override
    {
        if (size == 0 || next_ == text_.size())
            return 0;
        *block = text_[next_++];
        return 1;
    }

private:
    std::string text_;
    std::size_t next_ = 0;
};

TEST(BrixoCalc, BatchAnswersTheSameHoweverTheInputArrives)
{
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
        TrickleInput trickle(c.input);
        std::istream slowly(&trickle);
        std::istringstream atOnce(c.input);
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
    FailingInput(std::string text, std::error_code error) : text_(std::move(text)), error_(error) {}

protected:
    std::streamsize xsgetn(char* block, std::streamsize size) override
    {
        if (text_.empty())
            throw std::ios_base::failure("read", error_);
        const std::streamsize given = std::min<std::streamsize>(size, static_cast<std::streamsize>(text_.size()));
        text_.copy(block, static_cast<std::size_t>(given));
        text_.erase(0, static_cast<std::size_t>(given));
        return given;
    }

private:
    std::string text_;
    std::error_code error_;
};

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
        FailingInput input("155\t3.8\t7\n1\t1", c.error);
        std::istream in(&input);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunBrixoCalc({}, in, out, err, test::CFormat), 1);
        EXPECT_EQ(out.str(), "129.4622\n");
        EXPECT_EQ(err.str(), c.message);
    }
}

struct ShellRun {
    int status;
    std::string output;
};

ShellRun RunShell(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return {-1, "popen failed"};
    std::string output;
    char buffer[256];
    while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, size);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// The real program against the system: a full disk and input that cannot be read.
TEST(BrixoCalc, ProgramReportsFailedReadsAndWrites)
{
    const std::string program = std::string("LC_ALL=C '") + BRIXO_CALC_EXECUTABLE + "'";
    const std::string full = "brixo-calc: cannot write the output: No space left on device\n";
    const struct {
        std::string command;  // standard error only is captured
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
    const struct {
        const char* environment;
        const char* arguments;
        const char* output;
        // clang-format off
    } cases[] = {
        {"LC_ALL=es_ES.UTF-8", "155 3,8 7", "129,4622\n"},
        {"LC_ALL=es_ES.UTF-8 LANG=en_US.UTF-8", "1.550 3,8 7", "1294,622\n"},
        {"LC_NUMERIC=de_DE.UTF-8 LANG=en_US.UTF-8", "155 3,8 7", "129,4622\n"},
        {"LANG=fr_FR.UTF-8", "155 3.8 7", "brixo-calc: Invalid variant type conversion.\n"},
        {"LC_ALL=C LANG=es_ES.UTF-8", "155 3.8 7", "129.4622\n"},
    };
    // clang-format on
    for (const auto& c : cases) {
        const std::string command = std::string("env -u LC_ALL -u LC_NUMERIC -u LANG -u LANGUAGE ") + c.environment +
                                    " '" + BRIXO_CALC_EXECUTABLE + "' " + c.arguments + " 2>&1";
        SCOPED_TRACE(command);
        EXPECT_EQ(RunShell(command).output, c.output);
    }
}

}  // namespace
}  // namespace brixo
