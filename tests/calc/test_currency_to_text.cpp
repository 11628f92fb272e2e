/*
 * Checks how a currency count is written as decimal text. The count is in ten-thousandths, so the
 * last four digits go after the locale's decimal separator, trailing zeros are dropped, and the
 * separator goes with them when nothing is left. Thousands are not grouped in any locale tested.
 * The returning and the appending form must give the same text.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "calc/currency_to_text.h"
#include "tests/calc/locale_formats.h"

namespace brixo {
namespace {

// Small counts need zeros filled in: -78 is -0.0078. The lowest count has a magnitude one above
// the highest, so it cannot be negated in 64 bits before its digits are taken.
TEST(CurrencyToText, WritesTheCountWithTheLocaleDecimalSeparator)
{
    const struct {
        std::int64_t count;
        const char* locale;
        const char* text;
        // clang-format off
    } cases[] = {
        {1294622, "C", "129.4622"},
        {1294622, "en_US", "129.4622"},
        {1294622, "es_ES", "129,4622"},
        {1294622, "de_DE", "129,4622"},
        {1294622, "fr_FR", "129,4622"},
        {12345678, "en_US", "1234.5678"},
        {12345678, "fr_FR", "1234,5678"},
        {0, "C", "0"},
        {-78, "es_ES", "-0,0078"},
        {1, "C", "0.0001"},
        {-1, "C", "-0.0001"},
        {5000, "C", "0.5"},
        {10, "C", "0.001"},
        {1020, "C", "0.102"},
        {10001, "C", "1.0001"},
        {1294600, "C", "129.46"},
        {10000, "C", "1"},
        {-10000, "C", "-1"},
        {std::numeric_limits<std::int64_t>::max(), "es_ES", "922337203685477,5807"},
        {std::numeric_limits<std::int64_t>::min(), "es_ES", "-922337203685477,5808"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " under " << c.locale);
        const NumberFormat& format = *test::FormatNamed(c.locale);
        EXPECT_EQ(CurrencyToText(Currency{c.count}, format), c.text);
        // The batch front end's form appends to the answers before it.
        std::string answers = "0.0314\n";
        AppendCurrencyText(Currency{c.count}, format, answers);
        // The earlier answer must survive, and no line end is added after the new one.
        EXPECT_EQ(answers, "0.0314\n" + std::string(c.text));
    }
}

TEST(CurrencyToText, TakesADecimalSeparatorOfAnyLength)
{
    const NumberFormat longSeparator{"<decimal separator>", ","};
    EXPECT_EQ(CurrencyToText(Currency{-1294600}, longSeparator), "-129<decimal separator>46");
    EXPECT_EQ(CurrencyToText(Currency{10000}, longSeparator), "1");
}

}  // namespace
}  // namespace brixo
