#pragma once
// The cast-distance estimate behind the Result button.
#include <string>
#include <string_view>

#include "number_format.h"

namespace brixo {

// diameter × 3.14, × ratio, × turns, ÷ 100, each step rounded to a whole count
// of ten-thousandths; returns the result text under `format`.
// Throws EVariantError (a text is not a number) or EInvalidOp (a step leaves the
// Currency range); texts are converted in the order diameter, ratio, turns.
std::string CalculateMeters(std::string_view turns, std::string_view ratio,
                            std::string_view diameter, const NumberFormat& format);

}  // namespace brixo
