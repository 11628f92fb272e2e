/*
 * Checks the arithmetic on currency counts, 64-bit integers that are multiplied by a double or by
 * a number typed as text, or divided by a 32-bit integer. An exact result is first cut to a
 * working value with a 64-bit significand and then rounded to a whole count, ties to even, so some
 * rows are rounded twice on purpose. The range is tested after that last rounding. Each table
 * holds hand-worked results, with an empty optional where a range failure is expected.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "calc/currency_arithmetic.h"
#include "calc/working_format.h"
#include "tests/calc/locale_formats.h"

namespace brixo {
namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
// 2^64 - 1, the largest 64-bit significand. With exponent -1 it stands for 2^63 - 1/2, the tie
// between Max and the first count out of range.
constexpr std::uint64_t AllOnes = ~std::uint64_t{0};

TEST(RoundToCount, TakesNearestIntegerTiesToEvenThenTestsRange)
{
    // expected nullopt: the range failure.
    const struct {
        // In order: sign, whether the value is finite, significand, power of two. So {true, true,
        // 157, -1} is -(157 / 2) = -78.5.
        WorkingValue value;
        std::optional<std::int64_t> count;
        // clang-format off
    } cases[] = {
        {{false, true, 157, -1}, 78},                    // 78.5
        {{false, true, 159, -1}, 80},                    // 79.5
        {{true, true, 157, -1}, -78},                    // -78.5
        {{false, true, 629, -3}, 79},                    // 78.625
        {{true, true, 627, -3}, -78},                    // -78.375
        {{false, true, std::uint64_t{1} << 63, -64}, 0}, // 0.5
        {{false, true, (std::uint64_t{1} << 63) + 1, -64}, 1},
        {{true, true, 3, -200}, 0},
        {{false, true, 0, 5000}, 0},
        {{false, true, AllOnes, -1}, std::nullopt},      // 2^63 - 1/2 goes to 2^63
        {{true, true, AllOnes, -1}, Min},                // -2^63 + 1/2 goes to -2^63
        {{false, true, AllOnes - 2, -1}, Max - 1},       // 2^63 - 3/2 goes to the even 2^63 - 2
        {{false, true, 1, 63}, std::nullopt},
        {{true, true, 1, 63}, Min},
        {{true, true, 3, 62}, std::nullopt},
        {{false, true, AllOnes >> 1, 0}, Max},
        {{false, false, 0, 0}, std::nullopt},            // not a finite number
    };
    // clang-format on
    for (const auto& c : cases) {
        // The finite flag is not printed, so the last row shows up as "+0 * 2^0".
        SCOPED_TRACE(testing::Message() << (c.value.negative ? "-" : "+") << c.value.significand << " * 2^"
                                        << c.value.exponent);
        const Outcome<std::int64_t> returned = TryRoundToCount(c.value);
        // Tests whether a count is expected, not whether it is nonzero: rows that expect 0 take
        // this branch too.
        if (c.count) {
            EXPECT_EQ(returned.failure, Failure::None);
            EXPECT_EQ(returned.value, *c.count);
        } else {
            EXPECT_EQ(returned.failure, Failure::Range);
        }
    }
}

struct ProductCase {
    // In ten-thousandths. The factor is not scaled, so the product is again in ten-thousandths:
    // 31400 (3.14) times 0.0025 is about 78.5, not 785000.
    std::int64_t count;
    const char* text;
    std::optional<std::int64_t> product;  // nullopt: the range failure
};

// The text becomes a binary64, the product is rounded to 64 bits, and that is rounded to an
// integer; merging two of these steps would change some rows. The sign matters at the edge: 65535
// x 140739635871744.5 is 2^63 - 1/2, whose even neighbour 2^63 is too large, while the negative
// product goes to -2^63, which is Min.
TEST(MultiplyCurrencyByText, RoundsTheWorkingProductToACount)
{
    // clang-format off
    const ProductCase cases[] = {
        // 0.0025 as binary64 lies above 0.0025: the product is just above 78.5.
        {31400, "0.0025", 79},
        // The exact product 15362.5 + 2^-52 rounds to 15362.5 at 64 bits, then to even.
        {10001, "1.536096390360964", 15362},
        // 2305843009213696514.625 lies halfway between two 64-bit neighbours;
        // the even one is ...514.5, which then goes to the even ...514.
        {4097, "562812548014082.625", 2305843009213696514},
        {5, "0.5", 2},
        {3, "0.5", 2},
        {-5, "0.5", -2},
        {-7, "0.5", -4},
        {31400, "293737962957158", 9223372036854761200},
        {31400, "293737962957159", std::nullopt},
        {-31400, "293737962957158", -9223372036854761200},
        {65535, "140739635871744.5", std::nullopt},  // exactly 2^63 - 1/2
        {-65535, "140739635871744.5", Min},
        {65535, "-140739635871744.5", Min},
        {Max, "1", Max},
        {Min, "1", Min},
        {Min, "-1", std::nullopt},
        {Max, "-1", -Max},
        {Max, "0", 0},
        {Min, "-0", 0},
        {1, "1e-400", 0},
        {12345, "1e-5", 0},
        {Max, "1e308", std::nullopt},
        {1, "1.7976931348623157e308", std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " x " << c.text);
        const Outcome<Currency> returned = TryMultiplyCurrencyByText(Currency{c.count}, c.text, test::CFormat);
        if (c.product) {
            EXPECT_EQ(returned.failure, Failure::None);
            EXPECT_EQ(returned.value, Currency{*c.product});
        } else {
            EXPECT_EQ(returned.failure, Failure::Range);
        }
    }
}

TEST(MultiplyCurrencyByText, ReadsTheTextUnderTheFormat)
{
    // 21.98 x 3.8 = 83.524, which is the count 835240.
    EXPECT_EQ(TryMultiplyCurrencyByText(Currency{219800}, "3,8", test::EsEsFormat).value, Currency{835240});
    // Under es_ES the full stop groups thousands and needs three digits after it, so "3.8" is
    // refused rather than read as 38.
    EXPECT_EQ(TryMultiplyCurrencyByText(Currency{219800}, "3.8", test::EsEsFormat).failure, Failure::Conversion);
}

TEST(MultiplyCurrencyByText, ConversionFailsBeforeAnyRangeTest)
{
    // "1e400" is too large for a binary64, so it fails as text, whereas "1e308" above can be read
    // and fails later, as a product out of range.
    for (const char* text : {"", " ", "3.8.1", "1e400", "abc"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TryMultiplyCurrencyByText(Currency{Max}, text, test::CFormat).failure, Failure::Conversion);
    }
}

TEST(MultiplyCurrency, NonFiniteFactorIsTheRangeFailure)
{
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(TryMultiplyCurrency(Currency{1}, x).failure, Failure::Range);
        // A zero count gives no shortcut to 0: the factor must be finite first.
        EXPECT_EQ(TryMultiplyCurrency(Currency{0}, x).failure, Failure::Range);
    }
}

TEST(MultiplyCurrency, SubnormalAndLargeFactorsStayExact)
{
    // 2^-1074 × 2^63 is far below a half; 2^62 × 1 is exact.
    EXPECT_EQ(TryMultiplyCurrency(Currency{Min}, std::ldexp(1.0, -1074)).value, Currency{0});
    // -2 x 2^62 is exactly -2^63, the lowest count; the same product with a plus sign, on the next
    // line, is one above Max.
    EXPECT_EQ(TryMultiplyCurrency(Currency{-2}, std::ldexp(1.0, 62)).value, Currency{Min});
    EXPECT_EQ(TryMultiplyCurrency(Currency{2}, std::ldexp(1.0, 62)).failure, Failure::Range);
}

TEST(DivideCurrencyByInteger, RoundsTheQuotientHalfToEven)
{
    const struct {
        std::int64_t count;
        std::int32_t divisor;
        // Empty for a zero divisor, even under a zero count, and for Min / -1, whose quotient 2^63
        // is one above Max. No other integer divisor can leave the range, since the quotient is
        // never larger in magnitude than the count.
        std::optional<std::int64_t> quotient;
        // clang-format off
    } cases[] = {
        {7850, 100, 78},
        {7950, 100, 80},
        {-7850, 100, -78},
        {7851, 100, 79},
        {-7849, 100, -78},
        {129462200, 100, 1294622},
        {3, 100, 0},
        {-3, 100, 0},
        {Max, 100, 92233720368547758},
        {Min, 100, -92233720368547758},
        {-7950, 100, -80},
        {150, 100, 2},
        {-250, 100, -2},
        {49, 100, 0},
        {-51, 100, -1},
        {9223372036854775750, 100, 92233720368547758},    // a half near the top, up to even
        {-9223372036854775650, 100, -92233720368547756},  // a half near the bottom, stays even
        {7, -2, -4},
        {Min, 3, -3074457345618258603},  // -...602.67: the remainder decides the 64th bit
        {Max, 3, 3074457345618258602},
        {Min, 1, Min},
        {Min, -1, std::nullopt},
        {Max, -1, -Max},
        {1, 0, std::nullopt},
        {0, 0, std::nullopt},
        {0, 7, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " / " << c.divisor);
        const Outcome<Currency> returned = TryDivideCurrencyByInteger(Currency{c.count}, c.divisor);
        if (c.quotient) {
            EXPECT_EQ(returned.failure, Failure::None);
            EXPECT_EQ(returned.value, Currency{*c.quotient});
        } else {
            EXPECT_EQ(returned.failure, Failure::Range);
        }
    }
}

}  // namespace
}  // namespace brixo
