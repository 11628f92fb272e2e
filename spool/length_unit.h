#pragma once
// The units an angler measures a cast in: metres, yards, feet, and wraps of
// the distance sticks (one wrap is one stick-to-stick pass).
#include <string_view>

#include "spool/spool_outcome.h"

namespace brixo {

struct NumberFormat;
class NumberReader;

// The units and their metres are the table spool/length_units.json, which
// the page's kit reads too.

// The stick spacing in metres where none is given: sticks usually stand
// 12 ft apart, so 16 wraps are 64 yards.
extern const double DefaultStickSpacing;

// A unit and how many metres one of it is.
struct LengthScale {
    std::string_view symbol = "m";  // "m", "yd", "ft" or "wraps"
    double metres = 1;
};

// "m", "yd", "ft" or "wraps", with the stick spacing in metres for wraps; an
// empty text is metres. Anything else is UnknownUnit.
SpoolOutcome<LengthScale> TryLengthScale(std::string_view unit, double stickSpacing);

// A length written with its unit: "12ft", "2m", "3,6 m", "4yd" under the
// format. In metres; NotANumber, UnknownUnit (no unit or another one), or
// OutOfRange for a length that is not above zero.
SpoolOutcome<double> TryStickSpacing(std::string_view text, const NumberReader& reader, const NumberFormat& format);

// The maker's retrieve per crank turn, as catalogues print it: "78cm" or
// "31in" (inches per turn). In metres; NotANumber, UnknownUnit (no unit or
// another one), OutOfRange for a retrieve not above zero.
SpoolOutcome<double> TryRetrievePerTurn(std::string_view text, const NumberReader& reader);

// The rod's line, written as the stick spacing is: "4.2m", "14ft"; zero is
// no offset. OutOfRange below zero.
SpoolOutcome<double> TryRodLength(std::string_view text, const NumberReader& reader, const NumberFormat& format);

}  // namespace brixo
