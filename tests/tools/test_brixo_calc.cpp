#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "brixo/config.h"
#include "tests/calc/locale_formats.h"
#include "tools/run_brixo_calc.h"

namespace brixo {
namespace {

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

Outcome RunWith(std::vector<std::string_view> args, const std::string& input, const NumberFormat& format)
{
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = RunBrixoCalc(args, in, out, err, format);
    return {exitCode, out.str(), err.str()};
}

TEST(BrixoCalc, OneCalculationFromTheArguments)
{
    const struct {
        std::vector<std::string_view> args;
        const NumberFormat* format;
        Outcome expected;
    } cases[] = {
        {{"155", "3,8", "7"}, &test::EsEsFormat, {0, "129,4622\n", ""}},
        {{"155", "3.8", "7"}, &test::CFormat, {0, "129.4622\n", ""}},
        {{"-155", "3.8", "7"}, &test::CFormat, {0, "-129.4622\n", ""}},
        {{"155", "3.8", "7"}, &test::EsEsFormat, {1, "", "Invalid variant type conversion.\n"}},
        {{"1", "1", ""}, &test::CFormat, {1, "", "Invalid variant type conversion.\n"}},
        {{"1", "1", "293737962957159"}, &test::CFormat, {1, "", "Invalid floating point operation.\n"}},
        {{"1", "2"}, &test::CFormat, {2, "", "usage: brixo-calc TURNS RATIO DIAMETER (or --help)\n"}},
        {{"1", "2", "3", "4"}, &test::CFormat, {2, "", "usage: brixo-calc TURNS RATIO DIAMETER (or --help)\n"}},
        {{"--bogus"}, &test::CFormat, {2, "", "usage: brixo-calc TURNS RATIO DIAMETER (or --help)\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.args.size() << " arguments, first " << c.args[0]);
        const Outcome run = RunWith(c.args, "155\t3.8\t7\n", *c.format);
        EXPECT_EQ(run.exitCode, c.expected.exitCode);
        EXPECT_EQ(run.out, c.expected.out);
        EXPECT_EQ(run.err, c.expected.err);
    }
}

TEST(BrixoCalc, HelpExplainsFormulaOrderAndLocale)
{
    const Outcome run = RunWith({"--help"}, "", test::CFormat);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* part : {"brixo-calc TURNS RATIO DIAMETER", "DIAMETER x 3.14 x RATIO x TURNS / 100", "LC_ALL",
                             "single tab"})
        EXPECT_NE(run.out.find(part), std::string::npos) << part;
}

TEST(BrixoCalc, VersionNamesTheProjectVersion)
{
    const Outcome run = RunWith({"--version"}, "", test::CFormat);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "brixo-calc " + std::string(Version) + "\n");
}

TEST(BrixoCalc, BatchAnswersEveryLineAndCarriesOn)
{
    const std::string input =
        "155\t3.8\t7\n"
        "1\t1\t\n"
        "155\t3.8\n"
        "\n"
        "1\t1\t293737962957159\n"
        "0.5\t0.5\t1\r\n"
        "155 3.8 7\n"
        "1\t1\t1\t1";
    const Outcome run = RunWith({}, input, test::CFormat);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out,
              "129.4622\n"
              "error: Invalid variant type conversion.\n"
              "error: expected 3 tab-separated fields, found 2\n"
              "error: expected 3 tab-separated fields, found 1\n"
              "error: Invalid floating point operation.\n"
              "0.0078\n"
              "error: expected 3 tab-separated fields, found 1\n"
              "error: expected 3 tab-separated fields, found 4\n");
    EXPECT_EQ(RunWith({}, "", test::CFormat).out, "");
}

// The real program takes its number format from the environment: LC_ALL,
// else LC_NUMERIC, else LANG.
TEST(BrixoCalc, ProgramFollowsTheEnvironmentLocale)
{
    const struct {
        const char* environment;
        const char* arguments;
        const char* output;
    } cases[] = {
        {"LC_ALL=es_ES.UTF-8", "155 3,8 7", "129,4622\n"},
        {"LC_ALL=es_ES.UTF-8 LANG=en_US.UTF-8", "1.550 3,8 7", "1294,622\n"},
        {"LC_NUMERIC=de_DE.UTF-8 LANG=en_US.UTF-8", "155 3,8 7", "129,4622\n"},
        {"LANG=fr_FR.UTF-8", "155 3.8 7", "Invalid variant type conversion.\n"},
        {"LC_ALL=C LANG=es_ES.UTF-8", "155 3.8 7", "129.4622\n"},
    };
    for (const auto& c : cases) {
        const std::string command = std::string("env -u LC_ALL -u LC_NUMERIC -u LANG -u LANGUAGE ") + c.environment +
                                    " '" + BRIXO_CALC_EXECUTABLE + "' " + c.arguments + " 2>&1";
        SCOPED_TRACE(command);
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string output;
        char buffer[256];
        while (const std::size_t size = std::fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, size);
        pclose(pipe);
        EXPECT_EQ(output, c.output);
    }
}

}  // namespace
}  // namespace brixo
