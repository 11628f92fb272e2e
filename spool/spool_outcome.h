#pragma once
// The spool-aware estimate: how far a cast went, from the turns it took to
// reel it in, with the line level falling as the spool empties (line_level.h).
// Failures are values here too; each carries a message for the angler, written
// in the numbers and unit they typed, since a refused cast must say what was
// probably typed wrong.
#include <string>
#include <string_view>

#include "calc/failure.h"

namespace brixo {

enum class SpoolProblem : unsigned char {
    None,
    NotANumber,              // a text is not a number under the user's format
    OutOfRange,              // a number below zero, or zero where it cannot be
    NoLineLevel,             // the fill gap leaves no line on the spool
    CoreNotInsideLineLevel,  // the core is not smaller than the line level
    CapacityNotPositive,
    CoreWithoutCapacity,
    CoreWithCalibration,  // two ways to say how fast the level falls
    BeyondTheSpool,       // more turns or line than the spool holds
    ImpossibleCast,       // a calibration cast no spool could give
    ContradictingCasts,   // casts no spool meets within their errors
    SameTurnsApart,       // casts at the same turns whose lengths differ beyond their errors
    UnknownUnit,
    MalformedCast,  // not TURNS:LENGTH
};

// The problem's name, as the answer file writes it.
std::string_view SpoolProblemName(SpoolProblem problem);

struct SpoolError {
    SpoolProblem problem = SpoolProblem::None;
    std::string message;
};

inline bool IsFailure(const SpoolError& error)
{
    return error.problem != SpoolProblem::None;
}

// A value, or the error that took its place.
template <typename T>
using SpoolOutcome = Outcome<T, SpoolError>;

}  // namespace brixo
