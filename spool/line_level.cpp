#include "spool/line_level.h"

#include <algorithm>
#include <cmath>

namespace brixo {

// Line wound in layers keeps its volume: the spool holds line in the ring
// between the line level's diameter D and the core's, so with s metres of line
// paid out
//
//   D(s)² = D_full² − c·s,   c = (D_full² − d_core²) / capacity.
//
// After a cast of S metres, reeling in at ratio r lays π·D line per spool
// turn and r spool turns per crank turn, as the level rises back to full:
//
//   dL/dN = π·r·D,   D² = D_full² − c·(S − L)   so   2·D·dD = c·dL = c·π·r·D·dN
//
// and D rises linearly with the turns: D(N) = D_after + c·π·r·N / 2. The N
// turns that bring the whole cast back end at D_full, so D_after = D_full −
// c·π·r·N / 2, and
//
//   L = (D_full² − D_after²) / c = π·r·N·(D_full + D_after) / 2
//     = a·N − b·N²,   a = π·r·D_full,   b = c·(π·r)² / 4:
//
// the mean of the full and the after-cast diameters, times π·r·N.
double RetrievedLength(const LineLevelModel& model, double turns)
{
    return (model.a - model.b * turns) * turns;
}

// N = (a − √(a² − 4·b·L)) / (2·b), written as 2·L / (a + √(a² − 4·b·L)):
// the same number, with no cancellation when b·L is small and no division by
// zero when b is.
double TurnsToRetrieve(const LineLevelModel& model, double length)
{
    const double root = std::sqrt(std::max(0.0, model.a * model.a - 4 * model.b * length));
    return 2 * length / (model.a + root);
}

double LongestRetrieve(const LineLevelModel& model)
{
    const double empty = model.b > 0 ? model.a * model.a / (4 * model.b) : std::numeric_limits<double>::infinity();
    return std::min(empty, model.lineLimit);
}

double LastTurn(const LineLevelModel& model)
{
    const double empty = model.b > 0 ? model.a / (2 * model.b) : std::numeric_limits<double>::infinity();
    return std::isinf(model.lineLimit) ? empty : std::min(empty, TurnsToRetrieve(model, model.lineLimit));
}

double RetrievePerTurn(const LineLevelModel& model, double turns)
{
    return model.a - 2 * model.b * turns;
}

namespace {

// ±1.645 σ holds nine in ten of a normal distribution; a sum of a few errors
// each spread evenly over its range has lighter tails, and 1.6 σ holds nine
// in ten of it on the simulated reels (bench/bench_spool_accuracy.cpp).
constexpr double NineInTen = 1.6;

// The variance of L(N) from that of a and b, in metres², by the derivatives
// ∂L/∂a = N and ∂L/∂b = −N².
double ModelVariance(const LineLevelModel& model, double turns)
{
    const double n2 = turns * turns;
    return std::max(0.0, n2 * model.varA + n2 * n2 * model.varB - 2 * n2 * turns * model.covAB);
}

// A count off by up to CountError either way, evenly: a variance of range² / 3.
constexpr double CountVariance = CountError * CountError / 3;

}  // namespace

double BandHalfWidth(const LineLevelModel& model, double turns)
{
    const double perTurn = RetrievePerTurn(model, turns);
    const double variance = perTurn * perTurn * CountVariance + ModelVariance(model, turns);
    const double fullSpool = model.fullSpoolOnly ? FullSpoolShare * RetrievedLength(model, turns) : 0;
    return NineInTen * std::sqrt(variance) + fullSpool;
}

double TurnsBandHalfWidth(const LineLevelModel& model, double turns)
{
    const double perTurn = RetrievePerTurn(model, turns);
    const double modelVariance = ModelVariance(model, turns);
    const double variance = CountVariance + (modelVariance > 0 ? modelVariance / (perTurn * perTurn) : 0);
    const double fullSpool = model.fullSpoolOnly ? FullSpoolShare * RetrievedLength(model, turns) / perTurn : 0;
    return NineInTen * std::sqrt(variance) + fullSpool;
}

}  // namespace brixo
