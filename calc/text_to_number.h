#pragma once
#include <string_view>

namespace brixo {

struct NumberFormat;

// Reads a number written under `format`:
//
//   text     = blanks [sign] mantissa [exponent] blanks
//   blanks   = { " " | "\t" }
//   sign     = "+" | "-"
//   mantissa = integer [decimal {digit}] | decimal digit {digit}
//   integer  = digit {digit} | group {group-separator three-digits}
//   group    = one to three digits
//   exponent = ("e" | "E") [sign] digit {digit}
//
// where decimal is the format's decimal separator and group-separator its group
// separator; digits are ASCII only. So under a format with "," and ".",
// "1.234,5" is 1234.5 while "3.8" is not a number; "7." and ",5" are numbers, ","
// is not. Grouping is off when the group separator is empty or equals the
// decimal separator.
//
// Returns the binary64 nearest to the decimal (ties to even). A magnitude too
// small for binary64 gives zero or a subnormal with the text's sign. Throws
// EVariantError for any other text, the empty one included, and for a
// magnitude too large for binary64.
double TextToNumber(std::string_view text, const NumberFormat& format);

}  // namespace brixo
