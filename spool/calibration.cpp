#include "spool/calibration.h"

#include <algorithm>
#include <cmath>

#include "spool/number_text.h"

namespace brixo {
namespace {

std::string Length(double metres, const Wording& words)
{
    return OneDecimal((metres + words.rodMetres) / words.scale.metres, words.format) + ' ' +
           std::string(words.scale.symbol);
}

// A difference of lengths, in the angler's unit.
std::string Apart(double metres, const Wording& words)
{
    return OneDecimal(metres / words.scale.metres, words.format) + ' ' + std::string(words.scale.symbol);
}

SpoolError Impossible(const CalibrationCast& cast, const std::string& why)
{
    return {SpoolProblem::ImpossibleCast, "the cast " + cast.text + " cannot be: " + why};
}

std::string InUnit(const Wording& words)
{
    return "that the length is in " + std::string(words.scale.symbol);
}

SpoolError Contradiction(const std::string& claim)
{
    return {SpoolProblem::ContradictingCasts,
            "the casts contradict each other: together they say " + claim + "; check each cast's turns and length"};
}

SpoolOutcome<LineLevelModel> CheckedAgainstLimit(LineLevelModel model, std::span<const CalibrationCast> casts,
                                                 const Wording& words)
{
    for (const CalibrationCast& cast : casts)
        if (cast.metres > model.lineLimit)
            return Impossible(cast, "it is longer than the line on the spool, " + Length(model.lineLimit, words) +
                                        "; check the capacity and " + InUnit(words));
    return model;
}

// How far a cast's length may be off its model, either way: its measuring
// error and half a turn miscounted, at the line `perTurn` a turn brings back
// there.
double Tolerance(const CalibrationCast& cast, double perTurn)
{
    return cast.within + CountError * perTurn;
}

// Each error taken as spread evenly over its range: a variance of range² / 3.
double Variance(const CalibrationCast& cast, double perTurn)
{
    const double count = CountError * perTurn;
    return (cast.within * cast.within + count * count) / 3;
}

// The line a turn brings back over a whole cast, on average: good enough to
// weigh a cast's miscount before a and b are known.
double MeanPerTurn(const CalibrationCast& cast)
{
    return cast.metres / cast.turns;
}

}  // namespace

SpoolOutcome<LineLevelModel> TryCalibrateOnOneCast(double a, double aHalfRange, double lineLimit,
                                                   const CalibrationCast& cast, const Wording& words)
{
    const double full = a * cast.turns;
    if (cast.metres - Tolerance(cast, a) > (a + aHalfRange) * cast.turns)
        return Impossible(cast, PlainText(cast.turns, words.format) + " turns bring back " + Length(full, words) +
                                    " from a brim-full spool, too little however the turns were counted and the "
                                    "line was measured; check the ratio, the diameter in centimetres and " +
                                    InUnit(words));
    // L ≥ a·N / 2 keeps the after-cast diameter, 2·L / (π·r·N) − D_full, at
    // zero or above.
    if (cast.metres < full / 2)
        return Impossible(cast, "less than half of the " + Length(full, words) + " that " +
                                    PlainText(cast.turns, words.format) +
                                    " turns bring back from a full spool would need the line level to fall below the "
                                    "spool's centre; check the turns and " +
                                    InUnit(words));
    const double n = cast.turns;
    const double n2 = n * n;
    LineLevelModel model{a, std::max(0.0, (full - cast.metres) / n2), lineLimit};
    // b = a / N − L / N², so its errors follow from a's, L's and N's by
    // ∂b/∂a = 1 / N, ∂b/∂L = −1 / N², ∂b/∂N = (2·L / N − a) / N².
    const double varA = aHalfRange * aHalfRange / 3;
    const double varL = cast.within * cast.within / 3;
    const double varN = CountError * CountError / 3;
    const double byTurns = (2 * cast.metres / n - a) / n2;
    model.varA = varA;
    model.covAB = varA / n;
    model.varB = varA / n2 + varL / (n2 * n2) + byTurns * byTurns * varN;
    return CheckedAgainstLimit(model, std::span(&cast, 1), words);
}

// Least squares for L ≈ a·N + β·N² (β = −b), no constant term, each cast
// weighed by 1 / its variance w:
//
//   | Σw·N²  Σw·N³ | |a|   | Σw·L·N  |
//   | Σw·N³  Σw·N⁴ | |β| = | Σw·L·N² |
//
// whose determinant is zero only when every cast took the same turns, and
// whose inverse is the covariance of a and β.
SpoolOutcome<LineLevelModel> TryFitCasts(std::span<const CalibrationCast> casts, double lineLimit, const Wording& words)
{
    double n2 = 0, n3 = 0, n4 = 0, ln = 0, ln2 = 0;
    for (const CalibrationCast& cast : casts) {
        const double n = cast.turns;
        const double w = 1 / Variance(cast, MeanPerTurn(cast));
        n2 += w * n * n;
        n3 += w * n * n * n;
        n4 += w * n * n * n * n;
        ln += w * cast.metres * n;
        ln2 += w * cast.metres * n * n;
    }
    const double determinant = n2 * n4 - n3 * n3;
    if (!(determinant > 1e-12 * n2 * n4))
        return SpoolError{SpoolProblem::SameTurnsApart,
                          "the casts all took about the same turns: casts of different lengths are needed to tell "
                          "how much a turn brings back from how fast that falls"};
    LineLevelModel model;
    model.a = (ln * n4 - ln2 * n3) / determinant;
    model.b = -(n2 * ln2 - n3 * ln) / determinant;
    model.lineLimit = lineLimit;
    if (model.b < 0) {
        // The level cannot rise as the spool empties: noise on a shallow
        // spool, whose level hardly falls. The best fit with b = 0 is a alone.
        model.b = 0;
        model.a = ln / n2;
    }
    if (!(model.a > 0))
        return Contradiction("a turn brings back no line");
    double chiSquare = 0;
    const CalibrationCast* worst = nullptr;
    double worstShare = 0;
    for (const CalibrationCast& cast : casts) {
        const double perTurn = RetrievePerTurn(model, cast.turns);
        if (perTurn < 0)
            return Contradiction("the spool would be empty before " + cast.text);
        const double residual = cast.metres - RetrievedLength(model, cast.turns);
        chiSquare += residual * residual / Variance(cast, perTurn);
        const double share = std::fabs(residual) / Tolerance(cast, perTurn);
        if (share > worstShare) {
            worstShare = share;
            worst = &cast;
        }
    }
    // A fit may leave a cast up to its whole tolerance off when another cast
    // is off as far the other way: only beyond twice that is a cast wrong.
    if (worst != nullptr && worstShare > 2)
        return SpoolError{SpoolProblem::ContradictingCasts,
                          "the casts contradict each other: " + worst->text + " is " +
                              Apart(std::fabs(worst->metres - RetrievedLength(model, worst->turns)), words) +
                              " off the line the others give, more than half a turn and its measuring allow; check "
                              "its turns and length"};
    const double scale = casts.size() >= 3 ? std::max(1.0, chiSquare / static_cast<double>(casts.size() - 2)) : 1;
    model.varA = scale * n4 / determinant;
    model.varB = scale * n2 / determinant;
    model.covAB = scale * n3 / determinant;
    return CheckedAgainstLimit(model, casts, words);
}

SpoolOutcome<std::vector<CalibrationCast>> TryPoolSameTurns(std::vector<CalibrationCast> casts, const Wording& words)
{
    if (casts.size() < 2)
        return casts;
    double fewest = casts.front().turns, most = fewest;
    for (const CalibrationCast& cast : casts) {
        fewest = std::min(fewest, cast.turns);
        most = std::max(most, cast.turns);
    }
    if (most - fewest > 1e-6 * most)
        return casts;
    // Where the ranges [L − tolerance, L + tolerance] of every cast meet.
    const CalibrationCast* longest = &casts.front();
    const CalibrationCast* shortest = &casts.front();
    double sum = 0;
    double within = casts.front().within;
    for (const CalibrationCast& cast : casts) {
        const double tolerance = Tolerance(cast, MeanPerTurn(cast));
        if (cast.metres - tolerance > longest->metres - Tolerance(*longest, MeanPerTurn(*longest)))
            longest = &cast;
        if (cast.metres + tolerance < shortest->metres + Tolerance(*shortest, MeanPerTurn(*shortest)))
            shortest = &cast;
        sum += cast.metres;
        within = std::min(within, cast.within);
    }
    if (longest->metres - Tolerance(*longest, MeanPerTurn(*longest)) >
        shortest->metres + Tolerance(*shortest, MeanPerTurn(*shortest)))
        return SpoolError{SpoolProblem::SameTurnsApart,
                          "the casts " + shortest->text + " and " + longest->text + " took the same turns but are " +
                              Apart(longest->metres - shortest->metres, words) +
                              " apart, more than half a turn and their measuring allow: one of them is mistyped"};
    std::string text;
    for (const CalibrationCast& cast : casts)
        text += (text.empty() ? "" : " ") + cast.text;
    return std::vector<CalibrationCast>{
        {casts.front().turns, sum / static_cast<double>(casts.size()), within, std::move(text)}};
}

}  // namespace brixo
