#pragma once
// What the arguments ask brixo-calc to do, read by getopt_long over one
// table of options for every form of the program.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "spool/spool_query.h"

namespace brixo {

struct CommandLine {
    enum class Action {
        Calculate,  // TURNS RATIO DIAMETER, or TURNS RATIO with --retrieve
        TurnsFor,   // --spool --turns-for=DISTANCE RATIO DIAMETER
        Batch,      // no numbers: one calculation per line of standard input
        Help,
        Version,
        Usage
    };

    Action action = Action::Batch;
    bool spool = false;                     // --spool given: the spool-aware estimate
    SpoolTexts texts;                       // the model's options, as typed
    std::string_view distance;              // for TurnsFor
    std::vector<std::string_view> numbers;  // the operands, in order; DIAMETER empty with --retrieve
    std::string problem;                    // what is wrong, for Usage
};

// One option of brixo-calc, as --help shows it.
struct OptionRow {
    const char* name;       // the long name, without "--"
    char shortName;         // 0 for none
    const char* valueName;  // nullptr for an option without a value
    bool spoolOnly;         // refused without --spool
    const char* help;       // lines of the description, '\n' between them
};

std::span<const OptionRow> OptionRows();

// The options' part of --help: a row per option, its description beside it.
std::string OptionsHelp();

// Whether brixo-calc takes `arg` for an option: it starts with "--" or with
// "-" and a letter, so "-155" and "-,5" are numbers.
bool LooksLikeOption(std::string_view arg);

// GNU conventions for every form: options and numbers in any order,
// "--opt=value" or "--opt value", a long name shortened to any start that
// names one option, "--" ends the options, -h/--help and then -V/--version win
// over everything but a wrong option. An argument that does not look like an
// option (LooksLikeOption) is a number, so "-155" needs no "--", also as an
// option's value. Three numbers calculate, none read standard input.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace brixo
