/*
 * Turns the arguments of brixo-calc into a CommandLine: an action with the texts of its numbers
 * and options, or a usage error with its problem. One table of rows feeds getopt_long, the help
 * text and the names in error messages. ParseCommandLine first looks for --spool, then lets
 * getopt_long walk a copy of the arguments, maps each result back to the original text, and lets
 * the count of numbers decide the action. Numbers stay text here, unchecked. getopt_long works
 * through global variables, so two parses must not run at the same time.
 */
#include "tools/command_line.h"

#include <array>

#include <getopt.h>

namespace brixo {
namespace {

// The codes getopt_long hands back: a long option's is its row's index past
// the bytes, a short option's its letter.
enum Option : int {
    // These codes must follow the order of Rows: --core is row 3, so Core must be 256 + 3 = 259. A
    // new long option goes in at the same place in both. Starting at 256 keeps them apart from the
    // letters and from getopt's own 1, ':' and '?'.
    Spool = 256,
    TurnsFor,
    FillGap,
    Core,
    Capacity,
    Calibrate,
    Unit,
    StickSpacing,
    Retrieve,
    Rod,
    Help = 'h',
    Version = 'V',
};

// clang-format off
constexpr OptionRow Rows[] = {
    {"spool",         0,   nullptr,                    false, "the spool-aware estimate"},
    {"turns-for",     0,   "DISTANCE",                 true,  "the turns that bring DISTANCE back, with a band in\n"
                                                              "turns; takes RATIO and DIAMETER only"},
    {"fill-gap",      0,   "MM",                       true,  "the line sits MM millimetres below the rim\n"
                                                              "(default 0)"},
    {"core",          0,   "CM",                       true,  "the spool's core diameter in centimetres; with\n"
                                                              "--capacity, how fast the line level falls"},
    {"capacity",      0,   "M",                        true,  "the metres of this line that fill the spool (the\n"
                                                              "catalogue's figure): the range ends there, and\n"
                                                              "with one --calibrate the line sits no lower than\n"
                                                              "where the spool would not have held the casts"},
    {"calibrate",     0,   "TURNS:LENGTH[:WITHIN]",    true,  "a cast of known length and the turns it took\n"
                                                              "(repeatable): one fixes b, two or more fit a and b;\n"
                                                              "WITHIN is how closely LENGTH was measured, in the\n"
                                                              "unit (default half a wrap in wraps, else 0.5 m)"},
    {"unit",          0,   "m|yd|ft|wraps",            true,  "the unit of LENGTH, DISTANCE and the answer\n"
                                                              "(default m); a wrap is one stick-to-stick pass"},
    {"stick-spacing", 0,   "LENGTH",                   true,  "the distance sticks' spacing, with its unit: 12ft\n"
                                                              "(default), 2m, 3.6m, 4yd"},
    {"retrieve",      0,   "78cm|31in",                true,  "the maker's retrieve per crank turn, in place of\n"
                                                              "DIAMETER: the rim is retrieve / (pi x RATIO), the\n"
                                                              "line 1.5 mm below it unless --fill-gap says"},
    {"rod",           0,   "LENGTH",                   true,  "the line from the reel to the lead hanging at the\n"
                                                              "rod's tip, with its unit (4.2m, 14ft; default 0):\n"
                                                              "part of every cast, never brought back by a turn"},
    {"help",          'h', nullptr,                    false, "this text"},
    {"version",       'V', nullptr,                    false, "the program's version"},
};
// clang-format on

int CodeOf(std::size_t row)
{
    // A short letter wins over the index, so -h and --help arrive as the same code.
    return Rows[row].shortName != 0 ? Rows[row].shortName : Spool + static_cast<int>(row);
}

// Gives nullptr for codes that belong to no row, such as 1 for an operand or '?' for an error.
const OptionRow* RowOf(int code)
{
    for (std::size_t row = 0; row < std::size(Rows); ++row)
        if (CodeOf(row) == code)
            return &Rows[row];
    return nullptr;
}

std::array<option, std::size(Rows) + 1> GetoptTable()
{
    // The one element beyond the rows stays all zero, which is how getopt_long finds the end of
    // the table.
    std::array<option, std::size(Rows) + 1> table{};
    // The null third member makes getopt_long return the row's code instead of storing it in a
    // variable.
    for (std::size_t row = 0; row < std::size(Rows); ++row)
        table[row] = {Rows[row].name, Rows[row].valueName != nullptr ? required_argument : no_argument, nullptr,
                      CodeOf(row)};
    return table;
}

// The row `given` ("--cal", "--calibrate=60:40") names: its own or the one
// option its name starts; nullptr for none, and `ambiguous` set for several.
const OptionRow* Named(std::string_view given, bool& ambiguous)
{
    ambiguous = false;
    if (!given.starts_with("--"))
        return nullptr;
    // For "--calibrate=60:40" the '=' is at 11, which leaves 9 characters, "calibrate". Without
    // '=' the length is npos - 2, and substr cuts that to the end of the text.
    const std::string_view name = given.substr(2, given.find('=') - 2);
    const OptionRow* found = nullptr;
    int count = 0;
    for (const OptionRow& row : Rows) {
        // A full name wins at once, even if it should also begin a longer one.
        if (name == row.name)
            return &row;
        // An empty name, as in "--", would begin every row's name, so it is kept from matching.
        // "--ca" begins both capacity and calibrate and is ambiguous; "--cal" begins calibrate
        // alone.
        if (!name.empty() && std::string_view(row.name).starts_with(name)) {
            found = &row;
            ++count;
        }
    }
    ambiguous = count > 1;
    return count == 1 ? found : nullptr;
}

// Whether --spool is among the options, before any "--": it decides the form
// a usage error names even when the error comes before it.
bool AsksForSpool(std::span<const std::string_view> args)
{
    for (const std::string_view arg : args) {
        if (arg == "--")
            return false;
        bool ambiguous = false;
        // --spool has to stay the first row for this comparison. Abbreviations count too: "--sp"
        // is enough, while "--s" could also be --stick-spacing.
        if (Named(arg, ambiguous) == &Rows[0])
            return true;
    }
    return false;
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
            // "-3.5" is blanked so that getopt does not read it as short options. After "--"
            // getopt takes everything as operands, so nothing needs blanking there.
            const bool number = !optionsEnded && arg.starts_with('-') && !LooksLikeOption(arg);
            texts_.emplace_back(number ? std::string_view() : arg);
            optionsEnded = optionsEnded || arg == "--";
        }
        // The pointers are taken only when all texts are in place: a growing vector moves its
        // strings, and pointers into short ones would dangle.
        for (std::string& text : texts_)
            argv_.push_back(text.data());
        argv_.push_back(nullptr);
    }

    int Count() const { return static_cast<int>(texts_.size()); }
    char** Argv() { return argv_.data(); }

    // The original text that `text`, a pointer into argv, stands for.
    std::string_view Original(const char* text) const
    {
        // texts_ has the program's name in front, so text i belongs to args_[i - 1].
        for (std::size_t i = 1; i < texts_.size(); ++i) {
            const char* const first = texts_[i].data();
            // The end is included because a blanked number has only its terminating zero to point
            // at; offset 0 then gives the whole original back. In "--unit=yd" the value starts at
            // offset 7, which gives "yd".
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

// Starts from a fresh CommandLine, so nothing parsed before the error reaches the caller.
CommandLine UsageError(bool spool, std::string problem)
{
    CommandLine line;
    line.action = CommandLine::Action::Usage;
    line.spool = spool;
    line.problem = std::move(problem);
    return line;
}

// The problem getopt_long reports with '?' for the argument `given`.
std::string WrongOption(std::string_view given)
{
    // optopt holds the refused letter, which singles it out in a group such as "-hx".
    if (!given.starts_with("--"))
        return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
    bool ambiguous = false;
    // A missing value is reported with ':' and not '?', so a name that fits one row was refused
    // for a value it does not take, as in "--spool=1".
    if (const OptionRow* row = Named(given, ambiguous))
        return "option '--" + std::string(row->name) + "' takes no value";
    const std::string name(given.substr(0, given.find('=')));
    return (ambiguous ? "ambiguous option '" : "unknown option '") + name + "'";
}

// The action that the count of numbers asks for, or the usage error.
CommandLine WithAction(CommandLine line, bool turnsFor)
{
    const std::size_t count = line.numbers.size();
    // With --retrieve the maker's figure takes DIAMETER's place.
    const bool retrieve = !line.texts.retrieve.empty();
    // Here this is the number of diameters expected, not the --spool flag: a calculation takes 3
    // numbers, or 2 with --retrieve, and --turns-for takes 2 or 1.
    const std::size_t spool = retrieve ? 0 : 1;
    if (turnsFor) {
        if (count != 1 + spool)
            return UsageError(true, std::string("--turns-for takes RATIO") + (retrieve ? "" : " and DIAMETER") +
                                        ", found " + std::to_string(count) + " numbers");
        line.action = CommandLine::Action::TurnsFor;
    } else if (count == 2 + spool) {
        line.action = CommandLine::Action::Calculate;
    } else if (count != 0) {
        // No numbers at all is no error without --retrieve: the action then keeps its default.
        return UsageError(line.spool, "expected " + std::to_string(2 + spool) + " numbers" +
                                          (retrieve ? " (TURNS RATIO with --retrieve)" : "") + ", found " +
                                          std::to_string(count));
    } else if (retrieve) {
        return UsageError(true, "--retrieve takes TURNS RATIO as arguments; lines on standard input give DIAMETER");
    }
    // An empty text stands in for DIAMETER, so numbers has the same length with and without
    // --retrieve: 3 for a calculation, 2 for --turns-for.
    if (retrieve)
        line.numbers.emplace_back();
    return line;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::span<const OptionRow> OptionRows()
{
    return Rows;
}

std::string OptionsHelp()
{
    // Help texts start at this column. "  --spool" has 9 characters and gets 19 spaces; a label of
    // 28 or more, such as that of --calibrate, gets a line to itself.
    constexpr std::size_t Column = 28;
    std::string text;
    for (const OptionRow& row : Rows) {
        std::string label = "  ";
        if (row.shortName != 0)
            label += std::string("-") + row.shortName + ", ";
        label += std::string("--") + row.name;
        if (row.valueName != nullptr)
            label += std::string("=") + row.valueName;
        text += label;
        text += label.size() < Column ? std::string(Column - label.size(), ' ') : "\n" + std::string(Column, ' ');
        // Each newline inside a help text is followed by the same indent, so its later lines stay
        // in the column.
        for (const char* c = row.help; *c != '\0'; ++c)
            text += *c == '\n' ? "\n" + std::string(Column, ' ') : std::string(1, *c);
        text += '\n';
    }
    return text;
}

bool LooksLikeOption(std::string_view arg)
{
    // "-h" and "--x" look like options; "-3", "-.5" and a lone "-" do not.
    return arg.size() >= 2 && arg[0] == '-' && (arg[1] == '-' || IsLetter(arg[1]));
}

CommandLine ParseCommandLine(std::span<const std::string_view> args)
{
    // Worked out before the loop, because an error inside it returns at once and must already name
    // the right form.
    const bool spool = AsksForSpool(args);
    GetoptArguments arguments(args);
    static const std::array<option, std::size(Rows) + 1> table = GetoptTable();
    CommandLine line;
    line.spool = spool;
    bool help = false;
    bool version = false;
    bool turnsFor = false;
    const OptionRow* spoolOnly = nullptr;
    // getopt_long keeps its place in globals: optind 0 starts afresh, and
    // opterr 0 leaves the messages to us.
    optind = 0;
    opterr = 0;
    int code = 0;
    // The leading '-' makes getopt hand over each operand in its place as code 1, so numbers and
    // options may be mixed. The ':' after it makes a missing value come back as ':' instead of
    // '?'.
    while ((code = getopt_long(arguments.Count(), arguments.Argv(), "-:hV", table.data(), nullptr)) != -1) {
        const std::string_view value = optarg != nullptr ? arguments.Original(optarg) : std::string_view();
        const OptionRow* row = RowOf(code);
        // Only the first such option is kept, for the message. It cannot be refused yet, as --help
        // or --version may still follow.
        if (row != nullptr && row->spoolOnly && spoolOnly == nullptr)
            spoolOnly = row;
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
        // Casts add up in the order given; for the other options with a value the last one wins.
        case Calibrate: line.texts.casts.push_back(value); break;
        case Unit: line.texts.unit = value; break;
        case StickSpacing: line.texts.stickSpacing = value; break;
        case Rod: line.texts.rod = value; break;
        case Retrieve: line.texts.retrieve = value; break;
        // optopt holds the code of the option that lacks its value. Only long options take one, so
        // RowOf finds its row.
        case ':': return UsageError(spool, "option '--" + std::string(RowOf(optopt)->name) + "' needs a value");
        default: return UsageError(spool, WrongOption(arguments.OriginalAt(optind - 1)));
        }
    }
    // The loop ends at "--", and what follows it is taken as numbers whatever it looks like.
    for (int rest = optind; rest < arguments.Count(); ++rest)
        line.numbers.push_back(arguments.OriginalAt(rest));

    // Help comes before version, and both before the checks on --spool and the count of numbers; a
    // wrong option has already returned from the loop.
    if (help) {
        line.action = CommandLine::Action::Help;
        return line;
    }
    if (version) {
        line.action = CommandLine::Action::Version;
        return line;
    }
    if (spoolOnly != nullptr && !spool)
        return UsageError(false, "option '--" + std::string(spoolOnly->name) + "' needs --spool");
    return WithAction(std::move(line), turnsFor);
}

}  // namespace brixo
