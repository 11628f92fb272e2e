#pragma once
// The cross-check's cases chosen by construction rather than at random: products
// that land on or next to 2^63 - 1/2, and quotients of the extreme counts. The
// native cross-check compares them with the x87 itself; other builds of the
// core compare them with the native results.
#include <cmath>
#include <cstdint>
#include <limits>

namespace brixo::test {

// 2^64 - 1 = 3 × 5 × 17 × 257 × 641 × 65537 × 6700417: splitting it into a
// count c and a 53-bit m gives m × c / 2 = 2^63 - 1/2 exactly, and m ± k lands
// near it on both sides. `check(x, count)` is called for each product.
template <typename Check>
void ForEachEdgeProduct(Check check)
{
    const std::uint64_t primes[] = {3, 5, 17, 257, 641, 65537, 6700417};
    for (unsigned subset = 0; subset < 128; ++subset) {
        std::uint64_t c = 1;
        for (unsigned bit = 0; bit < 7; ++bit)
            if ((subset >> bit & 1) != 0)
                c *= primes[bit];
        const std::uint64_t m = ~std::uint64_t{0} / c;
        if (c >= std::uint64_t{1} << 63 || m >= std::uint64_t{1} << 53)
            continue;
        for (int k = -3; k <= 3; ++k) {
            const double x = std::ldexp(static_cast<double>(m + static_cast<std::uint64_t>(k)), -1);
            check(x, static_cast<std::int64_t>(c));
            check(x, -static_cast<std::int64_t>(c));
            check(-x, -static_cast<std::int64_t>(c));
        }
    }
}

// `check(count, divisor)` for each quotient.
template <typename Check>
void ForEachFixedQuotient(Check check)
{
    const std::int64_t extremes[] = {std::numeric_limits<std::int64_t>::max(),
                                     std::numeric_limits<std::int64_t>::min(),
                                     7850,
                                     7950,
                                     -7850,
                                     50,
                                     -50,
                                     0};
    for (const std::int64_t count : extremes)
        for (const std::int32_t divisor : {100, 1, -1, 3, 7, -100, std::numeric_limits<std::int32_t>::max()})
            check(count, divisor);
}

}  // namespace brixo::test
