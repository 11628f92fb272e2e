/*
 * Carries one Currency value through three multiplications and a division by 100, returning at the
 * first failure. The overload taking a NumberFormat builds a reader for that one call, and the
 * throwing form raises the outcome's failure or writes its value as text.
 */
#include "calc/calculate_meters.h"

#include "calc/currency_arithmetic.h"
#include "calc/currency_to_text.h"
#include "calc/text_to_number.h"

namespace brixo {

Outcome<Currency> TryCalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                                     const NumberReader& reader)
{
    constexpr Currency circleFactor{31400};  // 3.14
    Currency value = circleFactor;
    // The order affects the result, since each product is rounded: diameter 0.00001 takes 31400 to
    // 0.314, hence 0, and no later factor brings it back.
    for (const std::string_view text : {diameter, ratio, turns}) {
        const Outcome<double> factor = reader.Read(text);
        if (factor.Failed())
            return factor.failure;
        const Outcome<Currency> product = TryMultiplyCurrency(value, factor.value);
        if (product.Failed())
            return product;
        value = product.value;
    }
    // For 10 turns, ratio 5 and diameter 40 the count goes 31400, 1256000, 6280000, 62800000, and
    // this leaves 628000, which is 62.8.
    return TryDivideCurrencyByInteger(value, 100);
}

Outcome<Currency> TryCalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                                     const NumberFormat& format)
{
    return TryCalculateMeters(turns, ratio, diameter, NumberReader(format));
}

#if defined(__cpp_exceptions)
std::string CalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                            const NumberFormat& format)
{
    return CurrencyToText(ValueOrRaise(TryCalculateMeters(turns, ratio, diameter, format)), format);
}
#endif

}  // namespace brixo
