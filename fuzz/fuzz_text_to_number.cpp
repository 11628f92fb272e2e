// TryTextToNumber gives a finite binary64 or the conversion failure; a number
// it gives is the one glibc's strtod reads from the same text in plain form,
// and it multiplies into a count or fails with the range failure.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "calc/currency_arithmetic.h"
#include "calc/text_to_number.h"
#include "fuzz/fuzz_input.h"

namespace {

// The text with blanks trimmed, "." for the decimal separator and no group
// separators: what strtod reads in the C locale.
std::string PlainForm(std::string_view text, const brixo::NumberFormat& format)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    std::string plain;
    while (!text.empty()) {
        if (text.starts_with(format.decimalSeparator)) {
            plain += '.';
            text.remove_prefix(format.decimalSeparator.size());
            continue;
        }
        bool grouped = false;
        for (const std::string_view group :
             {std::string_view(format.groupSeparator), std::string_view("\u202F"), std::string_view("\u00A0")}) {
            if (!grouped && !group.empty() && text.starts_with(group)) {
                text.remove_prefix(group.size());
                grouped = true;
            }
        }
        if (!grouped) {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const brixo::fuzz::Input input = brixo::fuzz::Split(data, size);
    const brixo::Outcome<double> number = brixo::TryTextToNumber(input.text, input.format);
    if (number.Failed()) {
        if (number.failure != brixo::Failure::Conversion)
            __builtin_trap();
        return 0;
    }
    if (!std::isfinite(number.value))
        __builtin_trap();
    const std::string plain = PlainForm(input.text, input.format);
    char* end = nullptr;
    const double expected = std::strtod(plain.c_str(), &end);
    if (end != plain.c_str() + plain.size() ||
        std::bit_cast<std::uint64_t>(expected) != std::bit_cast<std::uint64_t>(number.value))
        __builtin_trap();
    const brixo::Outcome<brixo::Currency> product =
        brixo::TryMultiplyCurrencyByText(brixo::Currency{31400}, input.text, input.format);
    if (product.failure == brixo::Failure::Conversion)
        __builtin_trap();
    return 0;
}
