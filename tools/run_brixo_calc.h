#pragma once
// The command-line front end, apart from where its arguments, streams and
// number format come from.
#include <iosfwd>
#include <span>
#include <string_view>

namespace brixo {

struct NumberFormat;

// args are the arguments after the program name. Returns the exit code:
// 0 done; 1 a calculation failed, or reading or writing failed; 2 wrong arguments.
int RunBrixoCalc(std::span<const std::string_view> args, std::istream& in, std::ostream& out, std::ostream& err,
                 const NumberFormat& format);

}  // namespace brixo
