#pragma once
#include <string>
#include <string_view>

#include "calc/failure.h"

namespace brixo {

struct NumberFormat;

// Reads a number written under `format`:
//
//   text     = blanks [sign] mantissa [exponent] blanks
//   blanks   = { " " | "\t" }
//   sign     = "+" | "-"
//   mantissa = integer [decimal {digit}] | decimal digit {digit}
//   integer  = digit {digit} | group {group-separator three-digits}
//   group    = one to three digits, the first not "0"
//   exponent = ("e" | "E") [sign] digit {digit}
//
// where decimal is the format's decimal separator and group-separator its group
// separator; digits are ASCII only. So under a format with "," and ".",
// "1.234,5" is 1234.5 while "3.8" is not a number; "7." and ",5" are numbers, ","
// is not. Grouping is off when the group separator is empty or equals the
// decimal separator. No locale writes a leading zero before a group separator,
// and "0.125" typed under a format with "," and "." is almost surely a decimal
// typed with the wrong separator, not 125: such a text is not a number, while
// "0", "0,5" and "1.234,5" are.
//
// Where the group separator is one of the two no-break spaces, U+202F or
// U+00A0, either one groups: French text groups with both, whatever the
// locale's data says. A plain space never groups.
//
// Gives the binary64 nearest to the decimal (ties to even). A magnitude too
// small for binary64 gives zero or a subnormal with the text's sign. Any other
// text, the empty one included, and a magnitude too large for binary64 are the
// conversion failure.
Outcome<double> TryTextToNumber(std::string_view text, const NumberFormat& format);

// No plain form has more places than this before or after its point.
inline constexpr long PlainPlaces = 40;

// A format made ready for reading many texts: what its separators are is
// worked out once, not per text. It refers to the format, which must outlive it.
class NumberReader {
public:
    explicit NumberReader(const NumberFormat& format);

    // TryTextToNumber(text, format).
    Outcome<double> Read(std::string_view text) const;

    // The exact decimal a text Read takes, written plainly: "." decimals, no
    // group marks, exponent, plus sign or needless zeros ("1.234,50" under
    // "," and "." is "1234.5", "-12e-3" is "-0.012", "-0" is "0"). What Read
    // refuses is the conversion failure; a number that needs more than
    // PlainPlaces places either side of the point is the range failure.
    Outcome<std::string> ReadPlain(std::string_view text) const;

private:
    struct Parts;
    bool Scan(std::string_view text, Parts& parts) const;

    std::string_view decimal_;
    std::string_view group_;       // empty when grouping is off
    std::string_view otherGroup_;  // the other no-break space, or empty
    // The separators' first bytes, -1 for an empty one: most texts are told
    // apart from a separator by their next byte alone.
    int decimalLead_ = -1;
    int groupLead_ = -1;
    int otherGroupLead_ = -1;
};

}  // namespace brixo
