// TextToNumber gives a finite binary64 or the conversion failure, and the
// number multiplies into a count or fails with the range failure.
#include <cmath>

#include "calc/currency_arithmetic.h"
#include "calc/exceptions.h"
#include "calc/text_to_number.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const brixo::fuzz::Input input = brixo::fuzz::Split(data, size);
    try {
        if (!std::isfinite(brixo::TextToNumber(input.text, input.format)))
            __builtin_trap();
    } catch (const brixo::EVariantError&) {
        return 0;
    }
    try {
        brixo::MultiplyCurrencyByText(brixo::Currency{31400}, input.text, input.format);
    } catch (const brixo::EInvalidOp&) {
    }
    return 0;
}
