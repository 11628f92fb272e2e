// Cross-checks the integer emulation of the working format against the x87
// extended format itself, where `long double` is that format.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "calc/currency_arithmetic.h"
#include "tests/calc/x87_fixed_cases.h"

namespace brixo {
namespace {

constexpr bool LongDoubleIsX87 =
#if defined(__x86_64__) || defined(__i386__)
    std::numeric_limits<long double>::digits == 64;
#else
    false;
#endif

using Count = std::optional<std::int64_t>;  // nullopt: the range failure

// The steps as the calculation takes them.
Count Emulated(const Outcome<Currency>& step)
{
    if (step.Failed())
        return std::nullopt;
    return step.value.count;
}

// The arithmetic runs in the default rounding mode, to nearest with ties to
// even, which is also what nearbyintl uses.
Count OnX87(long double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const long double nearest = std::nearbyintl(value);
    if (nearest < -0x1p63L || nearest >= 0x1p63L)
        return std::nullopt;
    return static_cast<std::int64_t>(nearest);
}

std::string Show(Count count)
{
    return count ? std::to_string(*count) : std::string("range failure");
}

class X87CrossCheck : public testing::Test {
protected:
    void SetUp() override
    {
        if (!LongDoubleIsX87)
            GTEST_SKIP() << "long double is not the x87 extended format here";
    }

    void TearDown() override
    {
        EXPECT_EQ(mismatches_, 0) << "first mismatch: " << firstMismatch_;
        EXPECT_GT(checked_, 0);
    }

    void CheckProduct(double x, std::int64_t count)
    {
        Compare(Emulated(TryMultiplyCurrency(Currency{count}, x)),
                OnX87(static_cast<long double>(x) * static_cast<long double>(count)),
                [&](std::ostream& out) { out << std::hexfloat << x << " x " << count; });
    }

    void CheckQuotient(std::int64_t count, std::int32_t divisor)
    {
        Compare(Emulated(TryDivideCurrencyByInteger(Currency{count}, divisor)),
                OnX87(static_cast<long double>(count) / static_cast<long double>(divisor)),
                [&](std::ostream& out) { out << count << " / " << divisor; });
    }

    std::uint64_t Bits(int width) { return width == 0 ? 0 : random_() >> (64 - width); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Coin() { return (random_() & 1) != 0; }

    std::mt19937_64 random_{0x5eed2026};

private:
    template <typename Describe>
    void Compare(Count emulated, Count x87, Describe describe)
    {
        ++checked_;
        if (emulated == x87)
            return;
        if (mismatches_++ == 0) {
            std::ostringstream out;
            describe(out);
            out << ": emulated " << Show(emulated) << ", x87 " << Show(x87);
            firstMismatch_ = out.str();
        }
    }

    long checked_ = 0;
    long mismatches_ = 0;
    std::string firstMismatch_;
};

std::uint64_t InverseModulo2To64(std::uint64_t odd)
{
    std::uint64_t inverse = odd;  // right to 3 bits; each step doubles them
    for (int i = 0; i < 5; ++i)
        inverse *= 2 - odd * inverse;
    return inverse;
}

TEST_F(X87CrossCheck, RandomProducts)
{
    for (int i = 0; i < 2'000'000; ++i) {
        const int countWidth = Between(1, 63);
        const std::int64_t count = static_cast<std::int64_t>(Bits(countWidth)) * (Coin() ? 1 : -1);
        const std::uint64_t significand = Bits(Between(1, 53));
        // Aim the product between 2^-4 and 2^66, where the rounding decides.
        const int exponent = Between(-4, 66) - countWidth - 53;
        CheckProduct(std::ldexp(static_cast<double>(significand), exponent) * (Coin() ? 1 : -1), count);
    }
}

// m × c × 2^-s lands on a half plus a small multiple of a power of two, which
// puts it within a few units of the 64th bit of a half for many magnitudes.
TEST_F(X87CrossCheck, ProductsNearHalves)
{
    for (int i = 0; i < 1'000'000; ++i) {
        const int scale = Between(1, 63);
        const std::uint64_t m = Bits(Between(1, 53)) | 1;
        const std::uint64_t offset = static_cast<std::uint64_t>(Between(-4, 4)) << Between(0, scale - 1);
        const std::uint64_t mask = (std::uint64_t{1} << scale) - 1;
        const std::uint64_t residue = ((std::uint64_t{1} << (scale - 1)) + offset) * InverseModulo2To64(m) & mask;
        const std::uint64_t high = Bits(63 - scale) >> Between(0, 63 - scale);
        const auto count = static_cast<std::int64_t>(residue + (high << scale));
        CheckProduct(std::ldexp(static_cast<double>(m), -scale) * (Coin() ? 1 : -1), Coin() ? count : -count);
    }
}

// Products on and next to 2^63 - 1/2, then random ones near it.
TEST_F(X87CrossCheck, ProductsAtTheEdgesOfTheRange)
{
    test::ForEachEdgeProduct([this](double x, std::int64_t count) { CheckProduct(x, count); });
    for (int i = 0; i < 200'000; ++i) {
        const auto count = static_cast<std::int64_t>(Bits(Between(1, 63)) | 1);
        double x = std::ldexp(1.0, 63) / static_cast<double>(count);
        for (int step = Between(0, 4); step > 0; --step)
            x = std::nextafter(x, Coin() ? 0.0 : 1e300);
        CheckProduct(x, Coin() ? count : -count);
    }
}

TEST_F(X87CrossCheck, Quotients)
{
    test::ForEachFixedQuotient([this](std::int64_t count, std::int32_t divisor) { CheckQuotient(count, divisor); });
    for (int i = 0; i < 1'000'000; ++i) {
        const std::int64_t count = static_cast<std::int64_t>(Bits(Between(1, 64)));
        auto divisor = static_cast<std::int32_t>(Bits(Between(1, 31)) | 1);
        if (i % 2 == 0)
            divisor = 100;
        else if (Coin())
            divisor = -divisor;
        CheckQuotient(count, divisor);
    }
}

}  // namespace
}  // namespace brixo
