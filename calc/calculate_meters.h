#pragma once
// The cast-distance estimate behind the Result button.
#include <string>
#include <string_view>

#include "calc/currency.h"
#include "calc/failure.h"
#include "calc/number_format.h"

namespace brixo {

class NumberReader;

// The metres a cast sends out, as the four-place decimal the arithmetic works in.
using Metres = Currency;

// diameter × 3.14, × ratio, × turns, ÷ 100, each step rounded to a whole count
// of ten-thousandths: the metres, or the failure of the first step that fails,
// the conversion failure (a text is not a number) or the range failure (a step
// leaves the Currency range). Texts are converted in the order diameter, ratio,
// turns.
Outcome<Metres> TryCalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                                   const NumberFormat& format);

// The same, reading the texts with a reader made once for many calculations.
Outcome<Metres> TryCalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                                   const NumberReader& reader);

#if defined(__cpp_exceptions)
// The same calculation, returning the result text under `format` and throwing
// EVariantError or EInvalidOp for the failures: the windows report them so.
std::string CalculateMeters(std::string_view turns, std::string_view ratio, std::string_view diameter,
                            const NumberFormat& format);
#endif

}  // namespace brixo
