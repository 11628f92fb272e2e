#pragma once
// a and b from casts of known length: the practical way, since no reel's
// data sheet gives the core's diameter or the line's.
#include <span>
#include <string>

#include "spool/length_unit.h"
#include "spool/line_level.h"
#include "spool/spool_outcome.h"

namespace brixo {

struct NumberFormat;

// A cast measured with a tape, a rangefinder or distance sticks, and the
// crank turns it took to reel it in.
struct CalibrationCast {
    double turns = 0;
    double metres = 0;  // the line the turns brought back: the cast less the rod's line
    std::string text;   // as typed, "TURNS:LENGTH", for the messages
};

// Words for messages: lengths in the angler's unit and number format, a
// length of line retrieved told as the cast it makes with the rod's line.
struct Wording {
    const LengthScale& scale;
    const NumberFormat& format;
    double rodMetres = 0;
};

// One cast, with a from the ratio and the diameter: b = (a·N − L) / N².
// ImpossibleCast for a cast longer than a brim-full spool brings back in its
// turns (b would be negative), shorter than half of that (the spool would have
// emptied below its centre), or longer than `lineLimit`.
SpoolOutcome<LineLevelModel> TryCalibrateOnOneCast(double a, double lineLimit, const CalibrationCast& cast,
                                                   const Wording& words);

// Two or more casts fit a and b together, by least squares through the
// origin; with three or more, the fit's residual spread widens the band.
// ContradictingCasts when the casts cannot fix both (all at the same turns),
// or the fit gives a ≤ 0, b < 0, or a cast beyond the turn where the spool
// would be empty; ImpossibleCast for a cast longer than `lineLimit`.
SpoolOutcome<LineLevelModel> TryFitCasts(std::span<const CalibrationCast> casts, double lineLimit,
                                         const Wording& words);

}  // namespace brixo
