#pragma once
// A reel's a and b, each way a documented choice:
//
// - catalogue only: the line level at the diameter typed, b = 0. The estimate
//   is then the design's figure with π in place of 3.14;
// - fill gap: the line sits g below the rim, D_full = diameter − 2·g;
// - spool geometry: the core's diameter d and the capacity C (metres of this
//   line that fill the spool to the line level): c = (D_full² − d²) / C;
// - calibration (calibration.h): one cast fixes b with a from the ratio and
//   the diameter; two or more fit a and b together.
//
// A capacity, given with or without a core, ends the range where the line
// paid out reaches it. With one calibration cast it also says how low the
// line can sit: a spool filled lower holds less line, and it held the casts
// (HeldLevel).
#include <optional>
#include <vector>

#include "spool/calibration.h"
#include "spool/length_unit.h"
#include "spool/line_level.h"
#include "spool/spool_outcome.h"

namespace brixo {

struct NumberFormat;

// What the angler knows of the spool besides its ratio and diameter.
struct SpoolSetup {
    double fillGapMillimetres = 0;
    std::optional<double> coreCentimetres;
    std::optional<double> capacityMetres;
    std::vector<CalibrationCast> casts;
    LengthScale scale;  // the angler's unit, for lengths in and out
    // The line between the spool and the lead hanging at the rod's tip, which
    // the turns never bring back: in every cast, in no retrieve.
    double rodMetres = 0;
    // The maker's retrieve per crank turn, given in place of the diameter.
    std::optional<double> retrieveMetres;
    // The fit of two or more casts, which the ratio and the diameter do not
    // change: worked out once by TryFitSetupCasts, else for every model.
    std::optional<LineLevelModel> castFit;
};

// Fits two or more casts once, for every model made from `setup`; with fewer
// casts there is nothing to fit. TryFitCasts's failures.
SpoolOutcome<bool> TryFitSetupCasts(SpoolSetup& setup, const NumberFormat& format);

// Where the line sits when the spool is full is known to this many metres
// either way, in diameter, unless two or more casts fit it: a millimetre in the
// gap below the rim either way, fill advice running from half a millimetre to
// 1/8 in.
inline constexpr double LineLevelHalfRange = 0.002;

// With one calibration cast, a turn is taken to bring back this share less
// than π·r·D, give or take as much: mono stretches 1–3 % under the retrieve's
// tension, and the line's centre lies half its thickness below its level.
// Two casts or more measure it instead.
inline constexpr double RetrieveShortfall = 0.015;

// A retrieve per turn gives the rim's diameter, π·D·r; the line is taken to
// sit this far below the rim unless a fill gap is given, the middle of fill
// advice (half a millimetre to 1/8 in).
inline constexpr double RimFillGapMillimetres = 1.5;

// No reel's spool is wider: a diameter above this is probably millimetres.
inline constexpr double WidestSpoolCentimetres = 30;

// Line the spool is known to have held besides the calibration casts: the
// cast being estimated, by its turns, or the distance asked for, in metres of
// line retrieved.
struct HeldLine {
    double turns = 0;
    double metres = 0;
};

// Where the full line level may sit: its middle and how far either way, in
// metres of diameter.
struct LevelRange {
    double middle = 0;
    double halfRange = 0;
};

// With a capacity and one calibration cast: the line level's range,
// LineLevelHalfRange either way of `full`, with the levels cut whose spool
// would hold less than the cast, the held line and what its turns bring back.
// `perTurn` is the line a crank turn brings back per metre of the level's
// diameter (π·r less the retrieve's shortfall). Left as it is where no level
// in it is cut.
LevelRange HeldLevel(double perTurn, double full, double capacity, const CalibrationCast& cast, const HeldLine& held);

// The model for a reel of `ratio` with a spool of `diameter` centimetres:
// a, b, their uncertainty from the line level's (LineLevelHalfRange) and the
// casts', and whether it is the full-spool figure alone. With a capacity and
// one cast, the level's range is cut by what the spool held (HeldLevel):
// that and `held`.
SpoolOutcome<LineLevelModel> TryLineLevelModel(double ratio, double diameterCentimetres, const SpoolSetup& setup,
                                               const NumberFormat& format, const HeldLine& held = {});

// Whether the model depends on the line held (a capacity and one cast): the
// estimate of a cast then builds it again once the cast's turns are read.
bool DependsOnHeldLine(const SpoolSetup& setup);

// Neither casts nor the spool's geometry: the answer is the full-spool figure,
// which reads long.
bool IsUncalibrated(const SpoolSetup& setup);

}  // namespace brixo
