#pragma once
// brixo-calc without arguments: one calculation per input line, read and
// answered in large blocks.
#include <cstddef>
#include <iosfwd>
#include <streambuf>
#include <string>
#include <string_view>

namespace brixo {

struct NumberFormat;

// Lines longer than this many bytes (the line end, "\n" or "\r\n", not
// counted) are answered with an error and not calculated.
inline constexpr std::size_t BatchLineLimit = std::size_t{1} << 20;

// How the input ended. The error numbers are errno values, 0 when unknown.
struct BatchEnd {
    bool readFailed = false;
    int readError = 0;
    bool writeFailed = false;
    int writeError = 0;
};

// Splits a line at tabs into at most three fields; returns the number of
// fields found.
std::size_t SplitFields(std::string_view line, std::string_view (&fields)[3]);

// What a batch works out from each line's three fields.
class LineCalculator {
public:
    virtual ~LineCalculator() = default;
    // Appends the answer to `answers`, without its newline: the result, or
    // "error: " and the reason.
    virtual void Answer(const std::string_view (&fields)[3], std::string& answers) const = 0;
};

// Answers every line of `in` on `out`: the calculator's answer to its three
// tab-separated fields, or an error for another count of fields or an overlong
// line. A UTF-8 byte-order mark at the start of `in` is no part of the first
// line. Stops at the end of the input, at a failed read and at a failed write;
// the answers of the lines read before a failed read are written and flushed.
BatchEnd RunBatch(std::streambuf& in, std::ostream& out, const LineCalculator& calculator);

// RunBatch with the design's calculation.
BatchEnd RunBatch(std::streambuf& in, std::ostream& out, const NumberFormat& format);

}  // namespace brixo
