#include "spool/reel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "spool/number_text.h"

namespace brixo {
namespace {

SpoolError NotAboveZero(const char* what, double value, const char* unit, const NumberFormat& format)
{
    return {SpoolProblem::OutOfRange,
            std::string(what) + " must be above zero, not " + PlainText(value, format) + unit};
}

}  // namespace

// The spool holds `capacity` metres with its line at `full`, where the
// diameter and the fill gap put it. Line keeps its volume (line_level.cpp),
// so with the level at D it holds
//
//   H(D) = capacity − (full² − D²) / c,   c = 4·b / k²,
//
// c being how fast D² falls a metre paid out, which the cast tells through
// its b at `full` (k = perTurn), and which depends on the line and the
// spool's stroke rather than on how high the spool was filled. A level at
// which the spool would have held less than the line the angler had out is
// not theirs: the range starts at the lowest D with H(D) at least that line,
// the cast, the held metres and what the held turns bring back at D (a = k·D,
// b fitted to the cast there). H rises with D; that line does not (turns short
// of the cast's bring back less than it, and turns beyond less the higher the
// level, since b rises with a), or far more slowly where b is held at zero:
// one crossing, found by halving.
LevelRange HeldLevel(double perTurn, double full, double capacity, const CalibrationCast& cast, const HeldLine& held)
{
    const double n = cast.turns;
    const auto modelAt = [&](double level) {
        const double a = perTurn * level;
        return LineLevelModel{a, std::max(0.0, (a * n - cast.metres) / (n * n))};
    };
    const double c = 4 * modelAt(full).b / (perTurn * perTurn);
    const auto holds = [&](double level) {
        const double out = std::max({cast.metres, held.metres, RetrievedLength(modelAt(level), held.turns)});
        const double below = full * full - level * level;
        // A level that does not fall holds nothing below `full`, and all it
        // needs above.
        return c > 0 ? capacity - below / c >= out : below < 0;
    };
    const double top = full + LineLevelHalfRange;
    double fails = full - LineLevelHalfRange;
    if (holds(fails))
        return {full, LineLevelHalfRange};
    if (!holds(top))
        return {top, 0};
    double holdsAt = top;
    for (int halving = 0; halving < 40; ++halving) {
        const double level = (fails + holdsAt) / 2;
        (holds(level) ? holdsAt : fails) = level;
    }
    return {(holdsAt + top) / 2, (top - holdsAt) / 2};
}

SpoolOutcome<LineLevelModel> TryLineLevelModel(double ratio, double diameterCentimetres, const SpoolSetup& setup,
                                               const NumberFormat& format, const HeldLine& held)
{
    if (!(ratio > 0))
        return NotAboveZero("the ratio", ratio, "", format);
    if (!(diameterCentimetres > 0))
        return NotAboveZero("the diameter", diameterCentimetres, " cm", format);
    if (diameterCentimetres > WidestSpoolCentimetres)
        return SpoolError{SpoolProblem::OutOfRange,
                          "a spool of " + PlainText(diameterCentimetres, format) +
                              " cm is wider than any reel's: the diameter goes in centimetres, so " +
                              PlainText(diameterCentimetres, format) + " mm is " +
                              PlainText(diameterCentimetres / 10, format)};
    if (!(setup.fillGapMillimetres >= 0))
        return SpoolError{SpoolProblem::OutOfRange, "the fill gap must not be below zero, not " +
                                                        PlainText(setup.fillGapMillimetres, format) + " mm"};
    const double fullCentimetres = diameterCentimetres - setup.fillGapMillimetres / 5;
    if (!(fullCentimetres > 0))
        return SpoolError{SpoolProblem::NoLineLevel,
                          "a fill gap of " + PlainText(setup.fillGapMillimetres, format) +
                              " mm leaves no line on a spool of " + PlainText(diameterCentimetres, format) +
                              " cm: the gap goes in millimetres, the diameter in centimetres"};
    if (setup.capacityMetres && !(*setup.capacityMetres > 0))
        return SpoolError{SpoolProblem::CapacityNotPositive,
                          "the capacity must be above zero, in metres of this line, not " +
                              PlainText(*setup.capacityMetres, format)};
    const double full = fullCentimetres / 100;
    const double a = std::numbers::pi * ratio * full;
    const double lineLimit = setup.capacityMetres.value_or(LineLevelModel{}.lineLimit);
    const Wording words{setup.scale, format, setup.rodMetres};

    if (setup.coreCentimetres) {
        const double core = *setup.coreCentimetres;
        if (!(core > 0))
            return NotAboveZero("the core", core, " cm", format);
        if (!setup.capacityMetres)
            return SpoolError{SpoolProblem::CoreWithoutCapacity,
                              "the core tells how deep the spool is only with the capacity: how many metres of "
                              "this line fill it"};
        if (!setup.casts.empty())
            return SpoolError{SpoolProblem::CoreWithCalibration,
                              "give the core and capacity or calibration casts, not both: each says how fast the "
                              "line level falls"};
        if (!(core < fullCentimetres))
            return SpoolError{SpoolProblem::CoreNotInsideLineLevel,
                              "the core (" + PlainText(core, format) + " cm) is not smaller than the line level (" +
                                  PlainText(fullCentimetres, format) + " cm): both go in centimetres"};
        const double coreMetres = core / 100;
        const double c = (full * full - coreMetres * coreMetres) / lineLimit;
        const double perTurn = std::numbers::pi * ratio;
        LineLevelModel model{a, c * perTurn * perTurn / 4, lineLimit};
        // a = π·r·D and b = (D² − d²)·(π·r)² / (4·C) both follow the line
        // level D: ∂a/∂D = π·r, ∂b/∂D = D·(π·r)² / (2·C).
        const double varD = LineLevelHalfRange * LineLevelHalfRange / 3;
        const double bByD = full * perTurn * perTurn / (2 * lineLimit);
        model.varA = perTurn * perTurn * varD;
        model.covAB = perTurn * bByD * varD;
        model.varB = bByD * bByD * varD;
        return model;
    }
    if (setup.casts.size() == 1) {
        const CalibrationCast& cast = setup.casts.front();
        const double perTurn = std::numbers::pi * ratio;
        const LevelRange level = setup.capacityMetres
                                     ? HeldLevel(perTurn * (1 - RetrieveShortfall), full, lineLimit, cast, held)
                                     : LevelRange{full, LineLevelHalfRange};
        // Two errors spread evenly over their ranges add their variances,
        // range² / 3 each: one range of the root of the sum of squares.
        const double levelA = perTurn * level.middle;
        const double levelRange = perTurn * level.halfRange;
        const double shortfallRange = levelA * RetrieveShortfall;
        return TryCalibrateOnOneCast(levelA * (1 - RetrieveShortfall), std::hypot(levelRange, shortfallRange),
                                     lineLimit, cast, words);
    }
    if (setup.casts.size() > 1)
        return setup.castFit ? *setup.castFit : TryFitCasts(setup.casts, lineLimit, words);
    LineLevelModel model{a, 0, lineLimit};
    model.fullSpoolOnly = true;
    return model;
}

bool DependsOnHeldLine(const SpoolSetup& setup)
{
    return setup.capacityMetres && setup.casts.size() == 1 && !setup.coreCentimetres;
}

bool IsUncalibrated(const SpoolSetup& setup)
{
    return setup.casts.empty() && !setup.coreCentimetres;
}

SpoolOutcome<bool> TryFitSetupCasts(SpoolSetup& setup, const NumberFormat& format)
{
    // A core or a capacity of zero is refused with every model, and no fit.
    if (setup.casts.size() < 2 || setup.coreCentimetres || (setup.capacityMetres && !(*setup.capacityMetres > 0)))
        return true;
    SpoolOutcome<std::vector<CalibrationCast>> pooled =
        TryPoolSameTurns(std::move(setup.casts), {setup.scale, format, setup.rodMetres});
    if (pooled.Failed())
        return pooled.failure;
    setup.casts = std::move(pooled.value);
    if (setup.casts.size() < 2)
        return true;
    const SpoolOutcome<LineLevelModel> fit = TryFitCasts(
        setup.casts, setup.capacityMetres.value_or(LineLevelModel{}.lineLimit), {setup.scale, format, setup.rodMetres});
    if (fit.Failed())
        return fit.failure;
    setup.castFit = fit.value;
    return true;
}

}  // namespace brixo
