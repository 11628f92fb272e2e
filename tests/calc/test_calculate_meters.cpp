#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/exceptions.h"
#include "calc/text_to_number.h"
#include "tests/calc/locale_formats.h"

namespace brixo {
namespace {

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// The result text, or the class of the failure, from each form of the calculation.
std::string Thrown(const std::vector<std::string>& fields, const NumberFormat& format)
{
    try {
        return CalculateMeters(fields[1], fields[2], fields[3], format);
    } catch (const Exception& error) {
        return error.ClassName();
    }
}

std::string Returned(const Outcome<Currency>& meters, const NumberFormat& format)
{
    switch (meters.failure) {
    case Failure::None: return CurrencyToText(meters.value, format);
    case Failure::Conversion: return "EVariantError";
    case Failure::Range: return "EInvalidOp";
    }
    return "unknown failure";
}

// Each line of the answer file: locale, turns, ratio, diameter, and the result
// text or the class of the failure; every form of the calculation must give it:
// thrown as the windows take it, returned as the web page and brixo-calc do.
TEST(CalculateMeters, EveryFormMatchesTheAnswerFile)
{
    std::ifstream file(BRIXO_CALCULATE_METERS_CASES);
    ASSERT_TRUE(file) << BRIXO_CALCULATE_METERS_CASES;
    std::string line;
    int lineNumber = 0;
    int checked = 0;
    while (std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;
        SCOPED_TRACE(testing::Message() << "line " << lineNumber << ": " << line);
        const std::vector<std::string> fields = SplitTabs(line);
        ASSERT_EQ(fields.size(), 5u);
        const NumberFormat* format = test::FormatNamed(fields[0]);
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(Thrown(fields, *format), fields[4]);
        EXPECT_EQ(Returned(TryCalculateMeters(fields[1], fields[2], fields[3], *format), *format), fields[4]);
        const NumberReader reader(*format);
        EXPECT_EQ(Returned(TryCalculateMeters(fields[1], fields[2], fields[3], reader), *format), fields[4]);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(CalculateMeters, FailuresCarryTheirFixedMessages)
{
    try {
        CalculateMeters("1", "1", "", test::CFormat);
        FAIL() << "no conversion failure";
    } catch (const EVariantError& error) {
        EXPECT_EQ(error.Message(), "Invalid variant type conversion");
    }
    try {
        CalculateMeters("1", "1", "293737962957159", test::CFormat);
        FAIL() << "no range failure";
    } catch (const EMathError& error) {
        EXPECT_EQ(error.Message(), "Invalid floating point operation");
        EXPECT_STREQ(error.ClassName(), "EInvalidOp");
    }
}

}  // namespace
}  // namespace brixo
