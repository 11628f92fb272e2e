#include "currency_arithmetic.h"

#include "text_to_number.h"
#include "working_format.h"

namespace brixo {

Currency MultiplyCurrencyByText(Currency value, std::string_view text, const NumberFormat& format)
{
    const double factor = TextToNumber(text, format);
    // Rounded twice, to 64 significant bits and then to an integer, as the
    // x87 does. An exact product that needs more than 64 bits can land on a
    // half in the first rounding and then go to the even integer: 1.0001 ×
    // 1.536096390360964 gives 1.5362 where one exact rounding would give 1.5363.
    return {RoundToCount(WorkingProduct(factor, value.count))};
}

Currency DivideCurrencyByInteger(Currency value, std::int32_t divisor)
{
    return {RoundToCount(WorkingQuotient(value.count, divisor))};
}

}  // namespace brixo
