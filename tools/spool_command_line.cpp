/*
 * Lets getopt_long sort the arguments of a --spool run into option texts and numbers, then chooses
 * the action from how many numbers there are. GetoptArguments gives getopt a writable copy in
 * which negative numbers are blanked, and leads its pointers back to the caller's text.
 * ParseSpoolCommandLine returns at once on a wrong option and checks the count only after help and
 * version. getopt_long keeps its state in globals, so two parses must not run at the same time.
 */
#include "tools/spool_command_line.h"

#include <getopt.h>

#include "tools/command_line.h"

namespace brixo {
namespace {

// Short options use their letters; the long-only ones start at 256, above any char value, so the
// two can't collide and `optopt >= Spool` tells them apart.
enum Option : int {
    Help = 'h',
    Version = 'V',
    Spool = 256,
    TurnsFor,
    FillGap,
    Core,
    Capacity,
    Calibrate,
    Unit,
    StickSpacing,
    Rod,
    Retrieve,
};

// clang-format off
constexpr option LongOptions[] = {
    {"spool",         no_argument,       nullptr, Spool},
    {"turns-for",     required_argument, nullptr, TurnsFor},
    {"fill-gap",      required_argument, nullptr, FillGap},
    {"core",          required_argument, nullptr, Core},
    {"capacity",      required_argument, nullptr, Capacity},
    {"calibrate",     required_argument, nullptr, Calibrate},
    {"unit",          required_argument, nullptr, Unit},
    {"stick-spacing", required_argument, nullptr, StickSpacing},
    {"rod",           required_argument, nullptr, Rod},
    {"retrieve",      required_argument, nullptr, Retrieve},
    {"help",          no_argument,       nullptr, Help},
    {"version",       no_argument,       nullptr, Version},
    {nullptr,         0,                 nullptr, 0},
};
// clang-format on

std::string_view LongName(int code)
{
    for (const option& row : LongOptions)
        if (row.val == code && row.name != nullptr)
            return row.name;
    return {};
}

// How many long options `given` ("--c") is the start of.
int Abbreviates(std::string_view given)
{
    // "--c" counts 3 (core, capacity, calibrate) and "--x" counts 0. The test for "--" comes
    // before substr(2), which would throw on a text shorter than two.
    int count = 0;
    for (const option& row : LongOptions)
        count +=
            row.name != nullptr && given.starts_with("--") && std::string_view(row.name).starts_with(given.substr(2));
    return count;
}

// getopt_long's view of the arguments: a writable argv, in which an argument
// that is a number (a negative one starts with "-") is an empty text, which
// getopt takes for an operand; what getopt hands back is mapped to the
// original argument.
class GetoptArguments {
public:
    explicit GetoptArguments(std::span<const std::string_view> args) : args_(args)
    {
        bool optionsEnded = false;
        texts_.emplace_back("brixo-calc");
        for (const std::string_view arg : args) {
            // "-155" is blanked, but "--rod=-1" is not, as it looks like an option. After "--"
            // getopt reads no more options, so nothing needs blanking.
            const bool number = !optionsEnded && arg.starts_with('-') && !LooksLikeOption(arg);
            texts_.emplace_back(number ? std::string_view() : arg);
            optionsEnded = optionsEnded || arg == "--";
        }
        // A second loop, once texts_ has stopped growing: adding a string can move the others and
        // leave pointers taken earlier dangling.
        for (std::string& text : texts_)
            argv_.push_back(text.data());
        argv_.push_back(nullptr);
    }

    int Count() const { return static_cast<int>(texts_.size()); }
    char** Argv() { return argv_.data(); }

    // The original text that `text`, a pointer into argv, stands for.
    std::string_view Original(const char* text) const
    {
        for (std::size_t i = 1; i < texts_.size(); ++i) {
            const char* const first = texts_[i].data();
            // The end counts as inside, so that a blanked text, of size 0, is found. For
            // "--rod=4.2m" the value starts at offset 6, giving "4.2m". args_ has no program name,
            // hence i - 1.
            if (text >= first && text <= first + texts_[i].size())
                return args_[i - 1].substr(static_cast<std::size_t>(text - first));
        }
        return {};
    }

    std::string_view OriginalAt(int index) const { return Original(argv_[static_cast<std::size_t>(index)]); }

private:
    std::span<const std::string_view> args_;
    std::vector<std::string> texts_;
    std::vector<char*> argv_;
};

SpoolCommandLine UsageError(std::string problem)
{
    SpoolCommandLine line;
    line.action = SpoolCommandLine::Action::Usage;
    line.problem = std::move(problem);
    return line;
}

}  // namespace

bool AsksForSpool(std::span<const std::string_view> args)
{
    for (const std::string_view arg : args) {
        if (arg == "--")
            return false;
        if (arg == "--spool")
            return true;
    }
    return false;
}

// The numbers and the distance are views of the caller's text, not of the local copy, so that text
// must outlive the result.
SpoolCommandLine ParseSpoolCommandLine(std::span<const std::string_view> args)
{
    GetoptArguments arguments(args);
    SpoolCommandLine line;
    bool help = false;
    bool version = false;
    bool turnsFor = false;
    // getopt_long keeps its place in globals: optind 0 starts afresh, and
    // opterr 0 leaves the messages to us.
    optind = 0;
    opterr = 0;
    int code = 0;
    // The leading '-' has operands returned in place as code 1, so options after them are still
    // seen; the ':' has a missing value returned as ':' rather than '?'.
    while ((code = getopt_long(arguments.Count(), arguments.Argv(), "-:hV", LongOptions, nullptr)) != -1) {
        const std::string_view value = optarg != nullptr ? arguments.Original(optarg) : std::string_view();
        switch (code) {
        case 1: line.numbers.push_back(value); break;
        case Help: help = true; break;
        case Version: version = true; break;
        case Spool: break;
        case TurnsFor:
            turnsFor = true;
            line.distance = value;
            break;
        case FillGap: line.texts.fillGap = value; break;
        case Core: line.texts.core = value; break;
        case Capacity: line.texts.capacity = value; break;
        // Casts add up, while for the other options with a value the last one given wins.
        case Calibrate: line.texts.casts.push_back(value); break;
        case Unit: line.texts.unit = value; break;
        case StickSpacing: line.texts.stickSpacing = value; break;
        case Rod: line.texts.rod = value; break;
        case Retrieve: line.texts.retrieve = value; break;
        // A value is missing only when the option is the last argument, so optind - 1 is the
        // option itself.
        case ':': return UsageError("option '" + std::string(arguments.OriginalAt(optind - 1)) + "' needs a value");
        default: {
            // getopt_long sets optopt to 256 or more for a long-only option given an unwanted
            // value (--spool=3), to the letter for an unknown short option, and to 0 for an
            // unknown or ambiguous long one.
            if (optopt >= Spool)
                return UsageError("option '--" + std::string(LongName(optopt)) + "' takes no value");
            if (optopt != 0)
                return UsageError("unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'");
            const std::string_view given = arguments.OriginalAt(optind - 1);
            const std::string name(given.substr(0, given.find('=')));
            return UsageError((Abbreviates(name) > 1 ? "ambiguous option '" : "unknown option '") + name + "'");
        }
        }
    }
    // Only what follows "--" is left here, since the loop has taken the operands before it.
    for (int rest = optind; rest < arguments.Count(); ++rest)
        line.numbers.push_back(arguments.OriginalAt(rest));

    if (help) {
        line.action = SpoolCommandLine::Action::Help;
        return line;
    }
    if (version) {
        line.action = SpoolCommandLine::Action::Version;
        return line;
    }
    const std::size_t count = line.numbers.size();
    // With --retrieve the maker's figure takes DIAMETER's place.
    const bool retrieve = !line.texts.retrieve.empty();
    // How many numbers DIAMETER adds: an estimate takes 3 or, with --retrieve, 2; --turns-for
    // takes 2 or 1. No number at all leaves the initial action, Batch.
    const std::size_t spool = retrieve ? 0 : 1;
    if (turnsFor) {
        if (count != 1 + spool)
            return UsageError(std::string("--turns-for takes RATIO") + (retrieve ? "" : " and DIAMETER") + ", found " +
                              std::to_string(count) + " numbers");
        line.action = SpoolCommandLine::Action::TurnsFor;
    } else if (count == 2 + spool) {
        line.action = SpoolCommandLine::Action::Estimate;
    } else if (count != 0) {
        return UsageError("expected " + std::to_string(2 + spool) + " numbers" +
                          (retrieve ? " (TURNS RATIO with --retrieve)" : "") + ", found " + std::to_string(count));
    } else if (retrieve) {
        return UsageError("--retrieve takes TURNS RATIO as arguments; lines on standard input give DIAMETER");
    }
    // Added after the counting, which it would upset, so that DIAMETER has its usual index: 2 for
    // an estimate, 1 for --turns-for.
    if (retrieve)
        line.numbers.emplace_back();
    return line;
}

}  // namespace brixo
