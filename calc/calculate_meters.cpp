#include "calculate_meters.h"

#include "currency_arithmetic.h"
#include "currency_to_text.h"

namespace brixo {

Outcome<Currency> TryCalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                                     const NumberFormat& format)
{
    constexpr Currency circleFactor{31400};  // 3.14
    const Outcome<Currency> circumference = TryMultiplyCurrencyByText(circleFactor, diameter, format);
    if (circumference.Failed())
        return circumference;
    const Outcome<Currency> perCrankTurn = TryMultiplyCurrencyByText(circumference.value, ratio, format);
    if (perCrankTurn.Failed())
        return perCrankTurn;
    const Outcome<Currency> lineLength = TryMultiplyCurrencyByText(perCrankTurn.value, turns, format);
    if (lineLength.Failed())
        return lineLength;
    return TryDivideCurrencyByInteger(lineLength.value, 100);
}

std::string CalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                            const NumberFormat& format)
{
    return CurrencyToText(ValueOrRaise(TryCalculateMeters(turns, ratio, diameter, format)), format);
}

}  // namespace brixo
