#pragma once
#include <string>

namespace brixo {

struct NumberFormat;

// `value` rounded to one decimal with the format's decimal separator and no
// grouping: "61,9", "0.4", "120.0". The estimate claims no more than a tenth,
// so it shows no more.
void AppendOneDecimal(double value, const NumberFormat& format, std::string& text);
std::string OneDecimal(double value, const NumberFormat& format);

// `value` rounded to four decimals, trailing zeros dropped, as the design's
// result is written: "4,35", "50", "-0.0025". For messages that repeat what
// the angler typed.
std::string PlainText(double value, const NumberFormat& format);

}  // namespace brixo
