#pragma once
// a and b from casts of known length: the practical way, since no reel's
// data sheet gives the core's diameter or the line's.
#include <span>
#include <string>
#include <vector>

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
    double within = 0;  // how closely the length was measured, metres either way
    std::string text;   // as typed, "TURNS:LENGTH", for the messages
};

// Words for messages: lengths in the angler's unit and number format, a
// length of line retrieved told as the cast it makes with the rod's line.
struct Wording {
    const LengthScale& scale;
    const NumberFormat& format;
    double rodMetres = 0;
};

// One cast, with a from the ratio and the diameter, known to `aHalfRange`
// either way: b = (a·N − L) / N², or 0 for a cast a little longer than a
// brim-full spool brings back. ImpossibleCast for a cast longer than that
// beyond the cast's errors and a's range, shorter than half of what a full
// spool brings back (the spool would have emptied below its centre), or
// longer than `lineLimit`.
SpoolOutcome<LineLevelModel> TryCalibrateOnOneCast(double a, double aHalfRange, double lineLimit,
                                                   const CalibrationCast& cast, const Wording& words);

// Two or more casts at different turns fit a and b together, by least
// squares through the origin weighted by each cast's errors, with b ≥ 0: where
// noise on a shallow spool makes the best b negative, the spool is taken as
// not falling (b = 0). With three or more, the fit's residual spread widens
// the band. ContradictingCasts, naming the cast farthest off, for casts that
// no spool meets within their errors (half a turn and their `within`, twice
// over), for a ≤ 0 and for a cast beyond the turn where the spool would be
// empty; ImpossibleCast for a cast longer than `lineLimit`.
SpoolOutcome<LineLevelModel> TryFitCasts(std::span<const CalibrationCast> casts, double lineLimit,
                                         const Wording& words);

// Casts that all took the same turns cannot tell a from b: where their
// lengths agree within their errors they are one cast, of their mean length
// (measured as closely as the closest of them); SameTurnsApart where they do
// not. Casts at different turns are returned as they are.
SpoolOutcome<std::vector<CalibrationCast>> TryPoolSameTurns(std::vector<CalibrationCast> casts, const Wording& words);

}  // namespace brixo
