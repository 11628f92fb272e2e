#include "tools/command_line.h"

#include <vector>

namespace brixo {
namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

CommandLine UsageError(std::string problem)
{
    CommandLine line;
    line.action = CommandLine::Action::Usage;
    line.problem = std::move(problem);
    return line;
}

}  // namespace

bool LooksLikeOption(std::string_view arg)
{
    return arg.size() >= 2 && arg[0] == '-' && (arg[1] == '-' || IsLetter(arg[1]));
}

CommandLine ParseCommandLine(std::span<const std::string_view> args)
{
    std::vector<std::string_view> options;
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (const std::string_view arg : args) {
        if (!optionsEnded && arg == "--")
            optionsEnded = true;
        else if (!optionsEnded && LooksLikeOption(arg))
            options.push_back(arg);
        else
            operands.push_back(arg);
    }

    for (const std::string_view option : options)
        if (option != "-h" && option != "--help" && option != "-V" && option != "--version")
            return UsageError("unknown option '" + std::string(option) + "'");
    if (!options.empty()) {
        if (options.size() + operands.size() > 1)
            return UsageError("'" + std::string(options.front()) + "' takes no other arguments");
        CommandLine line;
        line.action = options.front() == "-h" || options.front() == "--help" ? CommandLine::Action::Help
                                                                             : CommandLine::Action::Version;
        return line;
    }

    if (operands.empty())
        return {};
    if (operands.size() != 3)
        return UsageError("expected 3 numbers, found " + std::to_string(operands.size()));
    CommandLine line;
    line.action = CommandLine::Action::Calculate;
    for (std::size_t i = 0; i < 3; ++i)
        line.operands[i] = operands[i];
    return line;
}

}  // namespace brixo
