#pragma once
// What the arguments ask brixo-calc to do.
#include <span>
#include <string>
#include <string_view>

namespace brixo {

struct CommandLine {
    enum class Action {
        Calculate,
        Batch,
        Help,
        Version,
        Usage
    };

    Action action = Action::Batch;
    std::string_view operands[3];  // turns, ratio, diameter, for Calculate
    std::string problem;           // what is wrong, for Usage
};

// Whether brixo-calc takes `arg` for an option: it starts with "--" or with
// "-" and a letter, so "-155" and "-,5" are numbers.
bool LooksLikeOption(std::string_view arg);

// Options are -h/--help and -V/--version, each alone. "--" ends the options.
// An argument is taken for an option when it starts with "--" or with "-" and
// a letter, so a negative number ("-155", "-,5") needs no "--" before it.
// Three operands calculate, none read standard input.
CommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace brixo
