#pragma once
#include <string>

namespace brixo {

struct NumberFormat;

// `value` rounded to one decimal (the nearest tenth of its binary value, ties
// to even) with the format's decimal separator and no grouping: "61,9", "0.4",
// "120.0". The estimate claims no more than a tenth, so it shows no more.
void AppendOneDecimal(double value, const NumberFormat& format, std::string& text);
std::string OneDecimal(double value, const NumberFormat& format);

// `value` in the fewest digits that read back as it, with the format's decimal
// separator: "4,35", "50", "1e+20". For messages that repeat what the angler typed.
std::string ShortestText(double value, const NumberFormat& format);

}  // namespace brixo
