#include "calculate_meters.h"

#include "currency_arithmetic.h"
#include "currency_to_text.h"

namespace brixo {

std::string CalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                            const NumberFormat& format)
{
    constexpr Currency circleFactor{31400};  // 3.14
    const Currency circumference = MultiplyCurrencyByText(diameter, circleFactor, format);
    const Currency perCrankTurn = MultiplyCurrencyByText(circumference, ratio, format);
    const Currency lineLength = MultiplyCurrencyByText(perCrankTurn, turns, format);
    const Currency meters = DivideCurrencyByInteger(lineLength, 100);
    return CurrencyToText(meters, format);
}

}  // namespace brixo
