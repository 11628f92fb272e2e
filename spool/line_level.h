#pragma once
// How much line N crank turns bring back while the line level rises as the
// spool fills again:
//
//   L(N) = a·N − b·N²
//
// a is the line one turn brings back at the full line level, b how fast that
// falls. How a reel gets its a and b is in reel.h and calibration.h; the
// derivation is where L(N) is computed (line_level.cpp).
#include <limits>

namespace brixo {

// How far a count of crank turns may be off either way.
inline constexpr double CountError = 0.5;

struct LineLevelModel {
    double a = 0;  // metres per crank turn at the full line level
    double b = 0;  // metres per turn², zero for the catalogue figure
    // The line the spool holds, in metres, where known: no cast is longer.
    double lineLimit = std::numeric_limits<double>::infinity();
    // How uncertain a and b are, from the casts or the diameter that gave
    // them: their variances and covariance (metres²/turn², metres²/turn⁴,
    // metres²/turn³).
    double varA = 0;
    double varB = 0;
    double covAB = 0;
    // The catalogue's full-spool figure, nothing known of how fast the level
    // falls: it reads long, by how much depends on how deep the spool is.
    bool fullSpoolOnly = false;
};

// L(N), in metres.
double RetrievedLength(const LineLevelModel& model, double turns);

// The N for which L(N) = length, for a length within the range.
double TurnsToRetrieve(const LineLevelModel& model, double length);

// The most line the model can bring back: where the spool is empty (L at
// N = a / 2b) or its line limit, whichever comes first.
double LongestRetrieve(const LineLevelModel& model);

// The turns at which LongestRetrieve is reached: no count goes beyond them.
double LastTurn(const LineLevelModel& model);

// The line one more crank turn brings back after N turns: dL/dN = a − 2bN.
double RetrievePerTurn(const LineLevelModel& model, double turns);

// What the full-spool figure may read long by, as a share of the length: a
// shallow spool's figure is nearly right, a small deep spool's reads 14 %
// long at 120 m.
inline constexpr double FullSpoolShare = 0.15;

// Half the band around the estimate after N turns, in metres: an interval
// that holds the truth nine times in ten given what the model was told: half
// a turn miscounted either way and the uncertainty of a and b, each error
// spread evenly over its range; with the full-spool figure alone, also
// FullSpoolShare of the length.
double BandHalfWidth(const LineLevelModel& model, double turns);

// The same band in turns, around the N turns that bring a length back.
double TurnsBandHalfWidth(const LineLevelModel& model, double turns);

}  // namespace brixo
