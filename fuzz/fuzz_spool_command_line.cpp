// brixo-calc --spool from its arguments to its output: every run ends with
// status 0, 1 or 2; an answer is the estimate and its band with one decimal
// and no sign (never inf or nan); a refusal is on standard error alone, one
// line per message, with nothing a terminal would act on; a batch answers
// every line it reads.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/spool_answer_shape.h"
#include "tools/run_brixo_calc.h"

namespace {

constexpr std::string_view Program = "brixo-calc: ";

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            __builtin_trap();  // every line written ends with a newline
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::size_t CountInputLines(std::string_view input)
{
    if (input.empty())
        return 0;
    std::size_t count = 0;
    for (const char c : input)
        count += c == '\n';
    return count + (input.back() != '\n');
}

void Check(bool property)
{
    if (!property)
        __builtin_trap();
}

}  // namespace

// The input: a byte for the number format, then the arguments after
// "--spool", each ended by a NUL; what follows the last NUL is standard input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const brixo::fuzz::Input input = brixo::fuzz::Split(data, size);
    std::vector<std::string_view> args{"--spool"};
    std::string_view rest = input.text;
    for (std::size_t end = rest.find('\0'); end != std::string_view::npos; end = rest.find('\0')) {
        args.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    std::istringstream in{std::string(rest)};
    std::ostringstream out;
    std::ostringstream err;
    const int status = brixo::RunBrixoCalc(args, in, out, err, input.format);

    const std::string outText = out.str();
    const std::string errText = err.str();
    const std::vector<std::string_view> outLines = Lines(outText);
    const std::vector<std::string_view> errLines = Lines(errText);
    for (const std::string_view line : errLines)
        Check(line.starts_with(Program) && brixo::fuzz::IsPlainLine(line));
    if (status == 2) {
        Check(outLines.empty() && errLines.size() == 2);
        return 0;
    }
    if (status == 1) {
        Check(outLines.empty() && errLines.size() == 1);
        return 0;
    }
    Check(status == 0);
    if (!outLines.empty() && (outLines[0].starts_with("usage: ") || outLines[0].starts_with("brixo-calc ")))
        return 0;                 // --help or --version
    Check(errLines.size() <= 1);  // at most the note that the estimate is uncalibrated
    // With numbers among the arguments standard input stays unread.
    const bool batch = in.rdbuf()->sgetc() == std::char_traits<char>::eof() && (outLines.empty() || !rest.empty());
    if (!batch) {
        Check(outLines.size() == 1 && brixo::fuzz::IsAnswerLine(outLines[0], input.format));
        return 0;
    }
    if (rest.starts_with("\xEF\xBB\xBF"))
        rest.remove_prefix(3);
    Check(outLines.size() == CountInputLines(rest));
    for (const std::string_view line : outLines)
        Check(brixo::fuzz::IsAnswerLine(line, input.format) ||
              (line.starts_with("error: ") && brixo::fuzz::IsPlainLine(line)));
    return 0;
}
