#include "currency_to_text.h"

#include <charconv>
#include <cstdint>

#include "number_format.h"

namespace brixo {

void AppendCurrencyText(Currency value, const NumberFormat& format, std::string& text)
{
    const bool negative = value.count < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.count) : static_cast<std::uint64_t>(value.count);
    std::uint64_t fraction = magnitude % 10000;

    char buffer[24];
    char* end = buffer;
    if (negative)
        *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, magnitude / 10000).ptr;
    text.append(buffer, end);
    if (fraction != 0) {
        text += format.decimalSeparator;
        int places = 4;
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        char digits[4];
        for (int i = places - 1; i >= 0; --i, fraction /= 10)
            digits[i] = static_cast<char>('0' + fraction % 10);
        text.append(digits, static_cast<std::size_t>(places));
    }
}

std::string CurrencyToText(Currency value, const NumberFormat& format)
{
    std::string text;
    AppendCurrencyText(value, format, text);
    return text;
}

}  // namespace brixo
