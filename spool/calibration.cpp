#include "spool/calibration.h"

#include <cmath>

#include "spool/number_text.h"

namespace brixo {
namespace {

std::string Length(double metres, const Wording& words)
{
    return OneDecimal((metres + words.rodMetres) / words.scale.metres, words.format) + ' ' +
           std::string(words.scale.symbol);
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

}  // namespace

SpoolOutcome<LineLevelModel> TryCalibrateOnOneCast(double a, double lineLimit, const CalibrationCast& cast,
                                                   const Wording& words)
{
    const double full = a * cast.turns;
    if (cast.metres > full)
        return Impossible(cast, PlainText(cast.turns, words.format) + " turns bring back at most " +
                                    Length(full, words) +
                                    ", even from a brim-full spool; check the ratio, the diameter in centimetres and " +
                                    InUnit(words));
    // L ≥ a·N / 2 keeps the after-cast diameter, 2·L / (π·r·N) − D_full, at
    // zero or above.
    if (cast.metres < full / 2)
        return Impossible(cast, "less than half of the " + Length(full, words) + " that " +
                                    PlainText(cast.turns, words.format) +
                                    " turns bring back from a full spool would need the line level to fall below the "
                                    "spool's centre; check the turns and " +
                                    InUnit(words));
    LineLevelModel model{a, (full - cast.metres) / (cast.turns * cast.turns), lineLimit};
    return CheckedAgainstLimit(model, std::span(&cast, 1), words);
}

// Least squares for L ≈ a·N + β·N² (β = −b), no constant term:
//
//   | ΣN²  ΣN³ | |a|   | ΣL·N  |
//   | ΣN³  ΣN⁴ | |β| = | ΣL·N² |
//
// whose determinant is zero only when every cast took the same turns.
SpoolOutcome<LineLevelModel> TryFitCasts(std::span<const CalibrationCast> casts, double lineLimit, const Wording& words)
{
    double n2 = 0, n3 = 0, n4 = 0, ln = 0, ln2 = 0;
    for (const CalibrationCast& cast : casts) {
        const double n = cast.turns;
        n2 += n * n;
        n3 += n * n * n;
        n4 += n * n * n * n;
        ln += cast.metres * n;
        ln2 += cast.metres * n * n;
    }
    const double determinant = n2 * n4 - n3 * n3;
    if (!(determinant > 1e-12 * n2 * n4))
        return SpoolError{SpoolProblem::ContradictingCasts,
                          "the casts all took the same turns: casts of different lengths are needed to tell how "
                          "much a turn brings back from how fast that falls"};
    LineLevelModel model;
    model.a = (ln * n4 - ln2 * n3) / determinant;
    model.b = -(n2 * ln2 - n3 * ln) / determinant;
    model.lineLimit = lineLimit;
    if (!(model.a > 0) || model.b < 0)
        return Contradiction("a turn brings back more line as the spool empties");
    double squares = 0;
    for (const CalibrationCast& cast : casts) {
        if (RetrievePerTurn(model, cast.turns) < 0)
            return Contradiction("the spool would be empty before " + cast.text);
        const double residual = cast.metres - RetrievedLength(model, cast.turns);
        squares += residual * residual;
    }
    if (casts.size() >= 3)
        model.spread = std::sqrt(squares / static_cast<double>(casts.size() - 2));
    return CheckedAgainstLimit(model, casts, words);
}

}  // namespace brixo
