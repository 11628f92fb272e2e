/*
 * Multiplies and divides Currency counts: the working format does the wide arithmetic, and
 * ToCurrency wraps the rounded count or passes on the failure. Division by 100 bypasses that path
 * and uses integers alone, so it has no failure to return.
 */
#include "calc/currency_arithmetic.h"

#include "calc/text_to_number.h"
#include "calc/working_format.h"

namespace brixo {

namespace {

Outcome<Currency> ToCurrency(Outcome<std::int64_t> count)
{
    if (count.Failed())
        return count.failure;
    return Currency{count.value};
}

Currency DivideBy100(Currency value)
{
    const bool negative = value.count < 0;
    // Negating as unsigned is defined even for the smallest count, whose magnitude 2^63 does not
    // fit the signed type.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.count) : static_cast<std::uint64_t>(value.count);
    std::uint64_t quotient = magnitude / 100;
    const std::uint64_t remainder = magnitude % 100;
    // An exact half goes to the even quotient: 250 gives 2 and 350 gives 4, while 251 gives 3.
    if (remainder > 50 || (remainder == 50 && (quotient & 1) != 0))
        ++quotient;
    const auto count = static_cast<std::int64_t>(quotient);
    return Currency{negative ? -count : count};
}

}  // namespace

Outcome<Currency> TryMultiplyCurrency(Currency value, double factor)
{
    return ToCurrency(TryRoundedProduct(factor, value.count));
}

Outcome<Currency> TryMultiplyCurrencyByText(Currency value, std::string_view text, const NumberFormat& format)
{
    const Outcome<double> factor = TryTextToNumber(text, format);
    if (factor.Failed())
        return factor.failure;
    return TryMultiplyCurrency(value, factor.value);
}

Outcome<Currency> TryDivideCurrencyByInteger(Currency value, std::int32_t divisor)
{
    if (divisor == 100)
        return DivideBy100(value);
    return ToCurrency(TryRoundToCount(WorkingQuotient(value.count, divisor)));
}

}  // namespace brixo
