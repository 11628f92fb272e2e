#include "calc/working_format.h"

#include <bit>
#include <cstring>

#include "calc/failure.h"

namespace brixo {
namespace {

__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t HighBit = std::uint64_t{1} << 63;

std::uint64_t Magnitude(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// magnitude × 2^exponent to 64 significant bits, ties to even; `sticky` says
// that nonzero bits below `magnitude` were already cut off (a division's remainder).
inline WorkingValue RoundToSignificand(bool negative, Uint128 magnitude, int exponent, bool sticky)
{
    const auto high = static_cast<std::uint64_t>(magnitude >> 64);
    if (high == 0)
        return {negative, true, static_cast<std::uint64_t>(magnitude), exponent};
    const int excess = std::bit_width(high);
    auto kept = static_cast<std::uint64_t>(magnitude >> excess);
    // The bits cut off, moved to the top of a word, so that a half is HighBit.
    const std::uint64_t dropped = static_cast<std::uint64_t>(magnitude) << (64 - excess);
    exponent += excess;
    if (dropped > HighBit || (dropped == HighBit && (sticky || (kept & 1) != 0))) {
        if (++kept == 0) {
            kept = HighBit;
            ++exponent;
        }
    }
    return {negative, true, kept, exponent};
}

inline WorkingValue Product(double x, std::int64_t count)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof x);
    std::memcpy(&bits, &x, sizeof bits);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent == 0x7ff)
        return {.finite = false};
    int exponent = -1074;
    if (biasedExponent != 0) {
        significand |= std::uint64_t{1} << 52;
        exponent = biasedExponent - 1075;
    }
    const bool negative = (bits >> 63 != 0) != (count < 0);
    // 53 × 64 bits: the exact product fits in 117 bits.
    return RoundToSignificand(negative, Uint128{significand} * Magnitude(count), exponent, false);
}

inline Outcome<std::int64_t> RoundToCount(const WorkingValue& value)
{
    if (!value.finite)
        return Failure::Range;
    std::uint64_t nearest = 0;
    if (value.significand == 0 || value.exponent < -64) {
        // below one half: nearest stays 0
    } else if (value.exponent >= 0) {
        if (std::bit_width(value.significand) + value.exponent > 64)
            return Failure::Range;
        nearest = value.significand << value.exponent;
    } else {
        const int fractionBits = -value.exponent;
        nearest = fractionBits == 64 ? 0 : value.significand >> fractionBits;
        // The fraction moved to the top of a word, so that a half is HighBit.
        const std::uint64_t fraction = value.significand << (64 - fractionBits);
        if (fraction > HighBit || (fraction == HighBit && (nearest & 1) != 0))
            ++nearest;
    }
    // The range is tested after rounding: 2^63 - 1/2 fails, -2^63 + 1/2 gives -2^63.
    const std::uint64_t limit = HighBit - (value.negative ? 0 : 1);
    if (nearest > limit)
        return Failure::Range;
    return value.negative ? static_cast<std::int64_t>(0 - nearest) : static_cast<std::int64_t>(nearest);
}

}  // namespace

WorkingValue WorkingProduct(double x, std::int64_t count)
{
    return Product(x, count);
}

WorkingValue WorkingQuotient(std::int64_t count, std::int32_t divisor)
{
    if (divisor == 0)
        return {.finite = false};
    const std::uint64_t dividend = Magnitude(count);
    if (dividend == 0)
        return {};
    const std::uint64_t magnitude = Magnitude(divisor);
    // Enough quotient bits for 64 significant bits and a rounding bit; the
    // remainder supplies the sticky bit. The shifted dividend stays below 2^97.
    const int shift = 65 + std::bit_width(magnitude) - std::bit_width(dividend);
    const Uint128 numerator = Uint128{dividend} << shift;
    return RoundToSignificand((count < 0) != (divisor < 0), numerator / magnitude, -shift, numerator % magnitude != 0);
}

Outcome<std::int64_t> TryRoundToCount(const WorkingValue& value)
{
    return RoundToCount(value);
}

Outcome<std::int64_t> TryRoundedProduct(double x, std::int64_t count)
{
    return RoundToCount(Product(x, count));
}

}  // namespace brixo
