#pragma once
// The steps of the calculation. Each forms the product or quotient in the
// working format and rounds it to a whole count.
#include <cstdint>
#include <string_view>

#include "calc/currency.h"
#include "calc/failure.h"

namespace brixo {

struct NumberFormat;

// value × factor: the range failure when the factor is not finite or the
// rounded product leaves the Currency range.
//
// Rounded twice, to 64 significant bits and then to an integer, as the x87
// does. An exact product that needs more than 64 bits can land on a half in
// the first rounding and then go to the even integer: 1.0001 ×
// 1.536096390360964 gives 1.5362 where one exact rounding would give 1.5363.
Outcome<Currency> TryMultiplyCurrency(Currency value, double factor);

// value × the number in `text`: the conversion failure when the text is not a
// number (checked first, whatever `value` is), else as TryMultiplyCurrency.
Outcome<Currency> TryMultiplyCurrencyByText(Currency value, std::string_view text, const NumberFormat& format);

// value ÷ divisor, rounded to a whole count. The range failure for a zero
// divisor and for the smallest count divided by -1; no other quotient fails.
//
// For the divisor 100 this is the exact quotient rounded half to even: its
// fraction is k/100, and every k other than 50 lies at least 0.01 from a half,
// while the quotient (below 2^57 in magnitude) keeps at least 7 fraction bits
// at 64 significant bits, so the first rounding moves it by at most 2^-8 and
// cannot carry it onto or across a half; exact halves stay exact. So the
// calculation's last step takes a 64-bit quotient and remainder.
Outcome<Currency> TryDivideCurrencyByInteger(Currency value, std::int32_t divisor);

}  // namespace brixo
