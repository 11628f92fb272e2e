#pragma once
// What the arguments of brixo-calc --spool ask for, read by getopt_long.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "spool/spool_query.h"

namespace brixo {

struct SpoolCommandLine {
    enum class Action {
        Estimate,  // TURNS RATIO DIAMETER, or TURNS RATIO with --retrieve
        TurnsFor,  // --turns-for=DISTANCE RATIO DIAMETER
        Batch,     // no numbers: lines of TURNS RATIO DIAMETER on standard input
        Help,
        Version,
        Usage
    };

    Action action = Action::Batch;
    SpoolTexts texts;                       // the model's options, as typed
    std::string_view distance;              // for TurnsFor
    std::vector<std::string_view> numbers;  // the operands, in order; DIAMETER empty with --retrieve
    std::string problem;                    // what is wrong, for Usage
};

// Whether the arguments ask for the spool-aware estimate: "--spool" before
// any "--". Without it brixo-calc reads its arguments as it always has.
bool AsksForSpool(std::span<const std::string_view> args);

// GNU conventions: "--opt=value" or "--opt value", "--" ends the options,
// -h/--help and -V/--version win over everything else. An argument that does
// not look like an option (LooksLikeOption) is a number, so "-155" needs no
// "--", also as an option's value.
SpoolCommandLine ParseSpoolCommandLine(std::span<const std::string_view> args);

}  // namespace brixo
