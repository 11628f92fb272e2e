#include "currency_arithmetic.h"

#include "text_to_number.h"
#include "working_format.h"

namespace brixo {

namespace {

Outcome<Currency> ToCurrency(Outcome<std::int64_t> count)
{
    if (count.Failed())
        return count.failure;
    return Currency{count.value};
}

}  // namespace

Outcome<Currency> TryMultiplyCurrencyByText(Currency value, std::string_view text, const NumberFormat& format)
{
    const Outcome<double> factor = TryTextToNumber(text, format);
    if (factor.Failed())
        return factor.failure;
    // Rounded twice, to 64 significant bits and then to an integer, as the
    // x87 does. An exact product that needs more than 64 bits can land on a
    // half in the first rounding and then go to the even integer: 1.0001 ×
    // 1.536096390360964 gives 1.5362 where one exact rounding would give 1.5363.
    return ToCurrency(TryRoundToCount(WorkingProduct(factor.value, value.count)));
}

Outcome<Currency> TryDivideCurrencyByInteger(Currency value, std::int32_t divisor)
{
    return ToCurrency(TryRoundToCount(WorkingQuotient(value.count, divisor)));
}

Currency MultiplyCurrencyByText(Currency value, std::string_view text, const NumberFormat& format)
{
    return ValueOrRaise(TryMultiplyCurrencyByText(value, text, format));
}

Currency DivideCurrencyByInteger(Currency value, std::int32_t divisor)
{
    return ValueOrRaise(TryDivideCurrencyByInteger(value, divisor));
}

}  // namespace brixo
