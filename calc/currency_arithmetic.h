#pragma once
// The steps of the calculation. Each converts its text when it runs, forms the
// product or quotient in the working format and rounds it to a whole count.
#include <cstdint>
#include <string_view>

#include "currency.h"
#include "failure.h"

namespace brixo {

struct NumberFormat;

// value × the number in `text`: the conversion failure when the text is not a
// number (checked first, whatever `value` is), the range failure when the
// rounded product leaves the Currency range.
Outcome<Currency> TryMultiplyCurrencyByText(Currency value, std::string_view text, const NumberFormat& format);

// The same, throwing EVariantError or EInvalidOp.
Currency MultiplyCurrencyByText(Currency value, std::string_view text, const NumberFormat& format);

// The same product with the text on the left.
inline Currency MultiplyCurrencyByText(std::string_view text, Currency value, const NumberFormat& format)
{
    return MultiplyCurrencyByText(value, text, format);
}

// value ÷ divisor, rounded to a whole count. The range failure (EInvalidOp
// when thrown) for a zero divisor and for the smallest count divided by -1;
// no other quotient fails.
//
// For the divisor 100 this is the exact quotient rounded half to even: its
// fraction is k/100, and every k other than 50 lies at least 0.01 from a half,
// while the quotient (below 2^57 in magnitude) keeps at least 7 fraction bits
// at 64 significant bits, so the first rounding moves it by at most 2^-8 and
// cannot carry it onto or across a half; exact halves stay exact.
Outcome<Currency> TryDivideCurrencyByInteger(Currency value, std::int32_t divisor);
Currency DivideCurrencyByInteger(Currency value, std::int32_t divisor);

}  // namespace brixo
