// TryCalculateMeters on three tab-separated texts: a result or one of the two
// failures, and every result a Currency value written as the locale writes
// it (at most 15 integer digits, at most 4 places, no "-0") that reads back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/text_to_number.h"
#include "fuzz/fuzz_input.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view text)
{
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count]))
        ++count;
    return count;
}

bool IsCurrencyText(std::string_view text, const brixo::NumberFormat& format)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    const std::size_t integerDigits = CountDigits(text);
    if (integerDigits == 0 || integerDigits > 15)
        return false;
    text.remove_prefix(integerDigits);
    if (text.empty())
        return true;
    if (!text.starts_with(format.decimalSeparator))
        return false;
    text.remove_prefix(format.decimalSeparator.size());
    const std::size_t places = CountDigits(text);
    return places >= 1 && places <= 4 && places == text.size() && text.back() != '0';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const brixo::fuzz::Input input = brixo::fuzz::Split(data, size);
    std::string_view fields[3];
    std::string_view rest = input.text;
    for (int i = 0; i < 2; ++i) {
        const std::size_t tab = rest.find('\t');
        if (tab == std::string_view::npos)
            return 0;
        fields[i] = rest.substr(0, tab);
        rest.remove_prefix(tab + 1);
    }
    fields[2] = rest;

    const brixo::Outcome<brixo::Currency> meters =
        brixo::TryCalculateMeters(fields[0], fields[1], fields[2], input.format);
    if (meters.Failed())
        return 0;
    const std::string result = brixo::CurrencyToText(meters.value, input.format);
    if (!IsCurrencyText(result, input.format) || result == "-0")
        __builtin_trap();
    const brixo::Outcome<double> readBack = brixo::TryTextToNumber(result, input.format);
    if (readBack.Failed())
        __builtin_trap();
    // Below 2^50 ten-thousandths the nearest binary64 is close enough to give the count back.
    if (std::llabs(meters.value.count) < (std::int64_t{1} << 50) &&
        std::llround(readBack.value * 10000) != meters.value.count)
        __builtin_trap();
    return 0;
}
