/*
 * Writes a count as decimal text by splitting its magnitude at 10000 into an integer part and four
 * places, which are put together in a stack buffer and appended to the caller's string.
 */
#include "calc/currency_to_text.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "calc/number_format.h"

namespace brixo {

void AppendCurrencyText(Currency value, const NumberFormat& format, std::string& text)
{
    const bool negative = value.count < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.count) : static_cast<std::uint64_t>(value.count);
    const auto fraction = static_cast<unsigned>(magnitude % 10000);

    // The sign and at most 15 integer digits, then room for a separator of up
    // to 16 bytes and four places: the text is appended in one piece.
    char buffer[40];
    char* end = buffer;
    if (negative)
        *end++ = '-';
    // The largest magnitude, 2^63, leaves 922337203685477 here, so sign and digits fit the 16
    // bytes and the error code need not be read.
    end = std::to_chars(end, buffer + 16, magnitude / 10000).ptr;
    if (fraction == 0) {
        text.append(buffer, end);
        return;
    }
    const std::string_view separator = format.decimalSeparator;
    // A longer separator could overrun the buffer, so it goes straight to the string and the
    // buffer starts again for the places.
    if (separator.size() > 16) {
        text.append(buffer, end);
        text += separator;
        end = buffer;
    } else {
        std::memcpy(end, separator.data(), separator.size());
        end += separator.size();
    }
    const char places[4] = {static_cast<char>('0' + fraction / 1000), static_cast<char>('0' + fraction / 100 % 10),
                            static_cast<char>('0' + fraction / 10 % 10), static_cast<char>('0' + fraction % 10)};
    std::size_t kept = 4;
    // Stops before kept reaches 0, because a zero fraction has already returned: 5000 keeps one
    // place, and 78 keeps all four as 0078.
    while (places[kept - 1] == '0')
        --kept;
    std::memcpy(end, places, kept);
    text.append(buffer, end + kept);
}

std::string CurrencyToText(Currency value, const NumberFormat& format)
{
    std::string text;
    AppendCurrencyText(value, format, text);
    return text;
}

}  // namespace brixo
