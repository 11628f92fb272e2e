#include "text_to_number.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>

#include "number_format.h"

namespace brixo {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are capped here: beyond it every nonzero mantissa the text can
// hold overflows or underflows anyway, and the cap keeps the arithmetic on
// the exponent in range.
constexpr int ExponentCap = 999'999'999;

class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }

    bool Take(std::string_view token)
    {
        // The first character decides most calls, and separators are mostly
        // one character, without a call to memcmp.
        if (token.empty() || text_.size() < token.size() || text_.front() != token.front())
            return false;
        if (token.size() > 1 && text_.substr(1, token.size() - 1) != token.substr(1))
            return false;
        text_.remove_prefix(token.size());
        return true;
    }

    char TakeSign()
    {
        if (!text_.empty() && (text_.front() == '+' || text_.front() == '-')) {
            const char sign = text_.front();
            text_.remove_prefix(1);
            return sign;
        }
        return 0;
    }

    std::string_view TakeDigits()
    {
        std::size_t length = 0;
        while (length < text_.size() && IsDigit(text_[length]))
            ++length;
        const std::string_view digits = text_.substr(0, length);
        text_.remove_prefix(length);
        return digits;
    }

private:
    std::string_view text_;
};

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view TrimLeadingZeros(std::string_view digits)
{
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

int ReadExponent(std::string_view digits, bool negative)
{
    digits = TrimLeadingZeros(digits);
    int value = ExponentCap;
    if (digits.size() < 10) {
        value = 0;
        for (const char digit : digits)
            value = value * 10 + (digit - '0');
    }
    return negative ? -value : value;
}

// Characters kept on the stack, spilling to the heap only for texts longer
// than any number a person types, so that a conversion allocates nothing.
class PlainText {
public:
    const char* data() const { return spilled_.empty() ? local_ : spilled_.data(); }
    std::size_t size() const { return spilled_.empty() ? size_ : spilled_.size(); }

    PlainText& operator+=(std::string_view text)
    {
        if (text.empty())  // its data() may be null, which memcpy must not see
            return *this;
        if (spilled_.empty() && size_ + text.size() <= sizeof local_) {
            std::memcpy(local_ + size_, text.data(), text.size());
            size_ += text.size();
            return *this;
        }
        if (spilled_.empty())
            spilled_.assign(local_, size_);
        spilled_ += text;
        return *this;
    }
    PlainText& operator+=(char c) { return *this += std::string_view(&c, 1); }

private:
    char local_[64];
    std::size_t size_ = 0;
    std::string spilled_;
};

// The text brought to the plain form fast_float reads ("-1234.5e-7").
struct PlainNumber {
    PlainText text;
    bool negative = false;
};

bool ToPlainNumber(std::string_view input, const NumberFormat& format, PlainNumber& plain)
{
    Scanner scanner(TrimBlanks(input));
    PlainText& text = plain.text;

    const char sign = scanner.TakeSign();
    plain.negative = sign == '-';
    if (plain.negative)
        text += '-';

    const bool grouping = !format.groupSeparator.empty() && format.groupSeparator != format.decimalSeparator;
    std::string_view digits = scanner.TakeDigits();
    std::size_t integerDigits = digits.size();
    text += digits;
    if (grouping && !digits.empty() && digits.size() <= 3 && digits.front() != '0') {
        while (scanner.Take(format.groupSeparator)) {
            digits = scanner.TakeDigits();
            if (digits.size() != 3)
                return false;
            integerDigits += 3;
            text += digits;
        }
    }
    std::size_t fractionDigits = 0;
    if (scanner.Take(format.decimalSeparator)) {
        digits = scanner.TakeDigits();
        fractionDigits = digits.size();
        text += '.';
        text += digits;
    }
    if (integerDigits + fractionDigits == 0)
        return false;

    int exponent = 0;
    if (scanner.Take("e") || scanner.Take("E")) {
        const bool negativeExponent = scanner.TakeSign() == '-';
        digits = scanner.TakeDigits();
        if (digits.empty())
            return false;
        exponent = ReadExponent(digits, negativeExponent);
        char written[16] = {'e'};
        const char* const last = std::to_chars(written + 1, written + sizeof written, exponent).ptr;
        text += std::string_view(written, static_cast<std::size_t>(last - written));
    }
    return scanner.AtEnd();
}

}  // namespace

Outcome<double> TryTextToNumber(std::string_view input, const NumberFormat& format)
{
    PlainNumber plain;
    if (!ToPlainNumber(input, format, plain))
        return Failure::Conversion;
    double value = 0;
    const char* const end = plain.text.data() + plain.text.size();
    const auto [last, error] = fast_float::from_chars(plain.text.data(), end, value);
    // fast_float gives an overflow as an infinity without an error, and an
    // underflow as a zero or subnormal with the text's sign.
    if (last != end || error != std::errc{} || std::isinf(value))
        return Failure::Conversion;
    return value;
}

double TextToNumber(std::string_view input, const NumberFormat& format)
{
    return ValueOrRaise(TryTextToNumber(input, format));
}

}  // namespace brixo
