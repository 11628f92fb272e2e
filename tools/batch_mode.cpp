#include "tools/batch_mode.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ios>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/error_report.h"
#include "calc/text_to_number.h"

namespace brixo {
namespace {

constexpr std::size_t OutputBlock = std::size_t{1} << 16;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string ErrorLine(std::string_view reason)
{
    return "error: " + std::string(reason) + '\n';
}

// The design's calculation, answered as the Result button would.
class MetersCalculator final : public LineCalculator {
public:
    explicit MetersCalculator(const NumberFormat& format)
        : format_(format),
          reader_(format),
          conversionFailure_("error: " + ErrorReportText(FailureMessage(Failure::Conversion))),
          rangeFailure_("error: " + ErrorReportText(FailureMessage(Failure::Range)))
    {}

    void Answer(const std::string_view (&fields)[3], std::string& answers) const override
    {
        if (const Outcome<Currency> meters = TryCalculateMeters(fields[0], fields[1], fields[2], reader_);
            meters.Failed())
            answers += meters.failure == Failure::Range ? rangeFailure_ : conversionFailure_;
        else
            AppendCurrencyText(meters.value, format_, answers);
    }

private:
    const NumberFormat& format_;
    const NumberReader reader_;
    const std::string conversionFailure_;
    const std::string rangeFailure_;
};

// Collects the answers and hands them to the stream a block at a time. Its
// buffer is reserved once, so answering a line allocates nothing.
class Answers {
public:
    Answers(std::ostream& out, const LineCalculator& calculator)
        : out_(out),
          calculator_(calculator),
          lineTooLong_(ErrorLine("line longer than " + std::to_string(BatchLineLimit) + " bytes"))
    {
        buffer_.reserve(OutputBlock + 256);
    }

    void Answer(std::string_view line)
    {
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > BatchLineLimit) {
            AnswerLineTooLong();
            return;
        }
        std::string_view fields[3];
        const std::size_t count = SplitFields(line, fields);
        if (count != 3) {
            char digits[24];
            buffer_ += "error: expected 3 tab-separated fields, found ";
            buffer_.append(digits, std::to_chars(digits, digits + sizeof digits, count).ptr);
            buffer_ += '\n';
        } else {
            calculator_.Answer(fields, buffer_);
            buffer_ += '\n';
        }
        if (buffer_.size() >= OutputBlock)
            Write();
    }

    void AnswerLineTooLong()
    {
        buffer_ += lineTooLong_;
        if (buffer_.size() >= OutputBlock)
            Write();
    }

    void Flush()
    {
        Write();
        if (!Failed()) {
            errno = 0;
            Check(out_.flush());
        }
    }

    bool Failed() const { return failed_; }
    int Error() const { return error_; }

private:
    void Write()
    {
        if (!Failed()) {
            errno = 0;
            Check(out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size())));
        }
        buffer_.clear();
    }

    // Keeps the errno of the first failed write: a failed stream writes no more.
    void Check(const std::ostream& stream)
    {
        if (!stream.good() && !failed_) {
            failed_ = true;
            error_ = errno;
        }
    }

    std::ostream& out_;
    const LineCalculator& calculator_;
    std::string buffer_;
    bool failed_ = false;
    int error_ = 0;
    const std::string lineTooLong_;
};

// Fills `block` from `in`: the count of bytes read, 0 at the end; throws
// std::ios_base::failure when the read fails.
std::size_t Read(std::streambuf& in, char* block, std::size_t size)
{
    return static_cast<std::size_t>(in.sgetn(block, static_cast<std::streamsize>(size)));
}

}  // namespace

std::size_t SplitFields(std::string_view line, std::string_view (&fields)[3])
{
    std::size_t count = 0;
    while (true) {
        const std::size_t tab = line.find('\t');
        if (count < 3)
            fields[count] = line.substr(0, tab);
        ++count;
        if (tab == std::string_view::npos)
            return count;
        line.remove_prefix(tab + 1);
    }
}

BatchEnd RunBatch(std::streambuf& in, std::ostream& out, const NumberFormat& format)
{
    return RunBatch(in, out, MetersCalculator(format));
}

BatchEnd RunBatch(std::streambuf& in, std::ostream& out, const LineCalculator& calculator)
{
    Answers answers(out, calculator);
    // One line, a carriage return and its newline fit; a longer line is
    // skipped to its end.
    constexpr std::size_t capacity = BatchLineLimit + 2;
    const auto input = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t pending = 0;  // bytes of an unfinished line at the start of `input`
    bool skipping = false;    // inside a line already answered as too long
    bool atStart = true;      // a byte-order mark may still come
    BatchEnd end;
    while (!answers.Failed()) {
        if (pending == capacity) {
            answers.AnswerLineTooLong();
            skipping = true;
            pending = 0;
        }
        std::size_t size = 0;
        try {
            size = Read(in, input.get() + pending, capacity - pending);
        } catch (const std::ios_base::failure& failure) {
            end.readFailed = true;
            // libstdc++ passes the errno of the failed read; a bare stream
            // failure carries no reason.
            if (failure.code().category() != std::iostream_category())
                end.readError = failure.code().value();
            break;
        }
        if (size == 0)
            break;
        const char* first = input.get();
        const char* const last = input.get() + pending + size;
        if (atStart) {
            const std::string_view start(first, std::min(pending + size, ByteOrderMark.size()));
            if (start.size() < ByteOrderMark.size() && ByteOrderMark.starts_with(start)) {
                pending += size;  // too few bytes yet to tell
                continue;
            }
            if (start == ByteOrderMark)
                first += ByteOrderMark.size();
            atStart = false;
        }
        const char* scan = std::max<const char*>(first, input.get() + pending);
        while (const auto* newline =
                   static_cast<const char*>(std::memchr(scan, '\n', static_cast<std::size_t>(last - scan)))) {
            if (skipping)
                skipping = false;
            else
                answers.Answer(std::string_view(first, static_cast<std::size_t>(newline - first)));
            first = scan = newline + 1;
        }
        pending = skipping ? 0 : static_cast<std::size_t>(last - first);
        std::memmove(input.get(), first, pending);
    }
    if (!end.readFailed && pending > 0)
        answers.Answer(std::string_view(input.get(), pending));
    answers.Flush();
    end.writeFailed = answers.Failed();
    end.writeError = answers.Error();
    return end;
}

}  // namespace brixo
