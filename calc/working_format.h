#pragma once
// The working format of the arithmetic: binary floating point with a 64-bit
// significand, rounded to nearest with ties to even (the x87 extended format).
// It is emulated in integer arithmetic, so the results do not depend on what
// `long double` is on the build machine, and nothing touches the process-wide
// floating-point environment.
#include <cstdint>

#include "calc/failure.h"

namespace brixo {

// sign × significand × 2^exponent, with a significand of at most 64 bits.
// Every product of a binary64 and a count, and every quotient of a count and a
// 32-bit divisor, lies well inside the format's exponent range, so finite
// values never overflow or underflow here.
struct WorkingValue {
    bool negative = false;
    bool finite = true;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// x × count, the exact product brought to 64 significant bits.
WorkingValue WorkingProduct(double x, std::int64_t count);

// count ÷ divisor brought to 64 significant bits; a zero divisor gives a value
// that is not finite.
WorkingValue WorkingQuotient(std::int64_t count, std::int32_t divisor);

// The integer nearest to `value` (ties to even) if it lies in [-2^63, 2^63 - 1];
// otherwise, or when `value` is not finite, the range failure.
Outcome<std::int64_t> TryRoundToCount(const WorkingValue& value);

// TryRoundToCount(WorkingProduct(x, count)), the step the calculation takes
// for each number, in one call.
Outcome<std::int64_t> TryRoundedProduct(double x, std::int64_t count);

}  // namespace brixo
