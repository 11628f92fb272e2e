#pragma once
// The spool-aware estimate from the texts the angler types, as brixo-calc and
// the web page take them: every number through the core's grammar and the
// user's separators (calc/text_to_number.h), every answer in the angler's unit.
#include <string>
#include <string_view>
#include <vector>

#include "spool/reel.h"
#include "spool/spool_outcome.h"

namespace brixo {

struct NumberFormat;
class NumberReader;

// What the angler typed about the spool; an empty text was not given.
struct SpoolTexts {
    std::string_view fillGap;             // millimetres below the rim; empty: 0
    std::string_view core;                // the core's diameter in centimetres
    std::string_view capacity;            // metres of this line that fill the spool
    std::vector<std::string_view> casts;  // "TURNS:LENGTH", LENGTH in `unit`
    std::string_view unit;                // "m", "yd", "ft" or "wraps"; empty: m
    std::string_view stickSpacing;        // with its unit, "12ft", "2m"; empty: 12ft
    std::string_view rod;                 // the rod's line, with its unit, "4.2m"; empty: 0
    std::string_view retrieve;            // per crank turn, "78cm" or "31in", in place of the diameter
};

// Reads the texts once for any number of casts, and fits two or more
// calibration casts once: NotANumber, MalformedCast, UnknownUnit, OutOfRange
// for a cast or a spacing that is not above zero, a rod below zero or a cast
// no longer than the rod's line, and the fit's failures (TryFitSetupCasts).
SpoolOutcome<SpoolSetup> TryReadSpoolSetup(const SpoolTexts& texts, const NumberReader& reader,
                                           const NumberFormat& format);

// An estimate and the half-width of its band: a length in the angler's unit,
// or crank turns.
struct SpoolAnswer {
    double value = 0;
    double band = 0;
};

// The cast `turns` crank turns brought back, the rod's line included, for a
// reel of `ratio` and a spool of `diameter` centimetres: where the line sits
// when the spool is full. With a retrieve per turn in the setup, `diameter`
// is empty and the rim is retrieve ÷ (π × ratio). Texts are read diameter, ratio, turns.
// BeyondTheSpool past the spool's last turn; the setup's failures otherwise.
SpoolOutcome<SpoolAnswer> TryEstimateCast(std::string_view turns, std::string_view ratio, std::string_view diameter,
                                          const SpoolSetup& setup, const NumberReader& reader,
                                          const NumberFormat& format);

// The crank turns that bring `distance` (in the angler's unit, the rod's line
// included) back; the band is half a turn, widened by a fit's spread.
// OutOfRange for a distance shorter than the rod's line.
SpoolOutcome<SpoolAnswer> TryTurnsFor(std::string_view distance, std::string_view ratio, std::string_view diameter,
                                      const SpoolSetup& setup, const NumberReader& reader, const NumberFormat& format);

// "61.9\t0.4": each with one decimal and the format's separator.
void AppendSpoolAnswer(const SpoolAnswer& answer, const NumberFormat& format, std::string& text);

}  // namespace brixo
