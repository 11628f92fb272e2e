/*
 * Turns the kind of a refusal into fixed text through one switch over the SpoolProblem values.
 */
#include "spool/spool_outcome.h"

namespace brixo {

std::string_view SpoolProblemName(SpoolProblem problem)
{
    // With no default case, a compiler that checks enum switches can report a problem added
    // without its name. The names are string literals, so the returned views stay valid for the
    // whole run.
    switch (problem) {
    case SpoolProblem::None: return "None";
    case SpoolProblem::NotANumber: return "NotANumber";
    case SpoolProblem::OutOfRange: return "OutOfRange";
    case SpoolProblem::NoLineLevel: return "NoLineLevel";
    case SpoolProblem::CoreNotInsideLineLevel: return "CoreNotInsideLineLevel";
    case SpoolProblem::CapacityNotPositive: return "CapacityNotPositive";
    case SpoolProblem::CoreWithoutCapacity: return "CoreWithoutCapacity";
    case SpoolProblem::CoreWithCalibration: return "CoreWithCalibration";
    case SpoolProblem::BeyondTheSpool: return "BeyondTheSpool";
    case SpoolProblem::ImpossibleCast: return "ImpossibleCast";
    case SpoolProblem::ContradictingCasts: return "ContradictingCasts";
    case SpoolProblem::SameTurnsApart: return "SameTurnsApart";
    case SpoolProblem::UnknownUnit: return "UnknownUnit";
    case SpoolProblem::MalformedCast: return "MalformedCast";
    }
    // Reached only by a value that is none of the enumerators.
    return "Unknown";
}

}  // namespace brixo
