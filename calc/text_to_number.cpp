#include "calc/text_to_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>

#include "calc/number_format.h"

namespace brixo {
namespace {

constexpr std::string_view NarrowNoBreakSpace = "\u202F";
constexpr std::string_view NoBreakSpace = "\u00A0";
constexpr std::string_view RightSingleQuote = "\u2019";
constexpr std::string_view Apostrophe = "'";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Exponents are capped here: beyond it every nonzero mantissa the text can
// hold overflows or underflows anyway, and the cap keeps the arithmetic on
// the exponent in range.
constexpr std::int64_t ExponentCap = 999'999'999;

// Up to 19 decimal digits always fit in 64 bits.
constexpr std::ptrdiff_t ExactDigits = 19;

int Lead(std::string_view token)
{
    return token.empty() ? -1 : static_cast<unsigned char>(token.front());
}

// The byte at `next`, -2 at the end.
int ByteAt(const char* next, const char* end)
{
    return next != end ? static_cast<unsigned char>(*next) : -2;
}

// Moves `next` past `separator` if the text goes on with it; its first byte
// already matches.
bool TakeSeparator(const char*& next, const char* end, std::string_view separator)
{
    if (static_cast<std::size_t>(end - next) < separator.size() ||
        (separator.size() > 1 && std::memcmp(next + 1, separator.data() + 1, separator.size() - 1) != 0))
        return false;
    next += separator.size();
    return true;
}

// Moves `next` past a run of digits and appends their value to `digits`,
// which wraps when the mantissa has more than 19 digits.
const char* TakeDigits(const char* next, const char* end, std::uint64_t& digits)
{
    for (; next != end; ++next) {
        const auto digit = static_cast<unsigned char>(*next - '0');
        if (digit > 9)
            break;
        digits = digits * 10 + digit;
    }
    return next;
}

// ±digits × 10^scale by Eisel and Lemire's method, where a quotient or product
// of two exact binary64 cannot give it; false for the rare few it leaves open.
// The uncommon paths here and below stay out of line, so that the common one
// keeps its few values in registers.
[[gnu::noinline]] bool ConvertByTable(bool negative, std::uint64_t digits, std::int64_t scale, double& value)
{
    const fast_float::adjusted_mantissa result =
        fast_float::compute_float<fast_float::binary_format<double>>(scale, digits);
    if (result.power2 < 0)
        return false;
    fast_float::to_float(negative, result, value);
    return true;
}

// The nearest binary64 to ±digits × 10^scale, digits exact, when fast_float's
// exact paths decide it; false for the rare few they leave open.
bool Convert(bool negative, std::uint64_t digits, std::int64_t scale, double& value)
{
    using Double = fast_float::binary_format<double>;
    if (scale >= Double::min_exponent_fast_path() && scale <= Double::max_exponent_fast_path() &&
        digits <= Double::max_mantissa_fast_path() && fast_float::detail::rounds_to_nearest()) {
        // Both operands are exact, so the one rounding of the product or
        // quotient is the nearest value.
        value = static_cast<double>(digits);
        if (scale < 0)
            value /= Double::exact_power_of_ten(-scale);
        else
            value *= Double::exact_power_of_ten(scale);
        value = negative ? -value : value;
        return true;
    }
    return ConvertByTable(negative, digits, scale, value);
}

// The rare texts the exact paths cannot decide, more than 19 digits and a few
// others, brought to the plain form fast_float reads: sign, every digit of the
// mantissa, and the power of ten that scales them.
[[gnu::noinline]] double ConvertDigitByDigit(bool negative, std::string_view mantissa, std::int64_t exponent)
{
    std::string plain(negative ? "-" : "");
    plain.reserve(mantissa.size() + 24);
    for (const char c : mantissa)
        if (IsDigit(c))
            plain += c;
    char written[24] = {'e'};
    const char* const last = std::to_chars(written + 1, written + sizeof written, exponent).ptr;
    plain.append(written, static_cast<std::size_t>(last - written));
    double value = 0;
    const auto [next, error] = fast_float::from_chars(plain.data(), plain.data() + plain.size(), value);
    return next == plain.data() + plain.size() && error == std::errc{} ? value : HUGE_VAL;
}

}  // namespace

NumberReader::NumberReader(const NumberFormat& format) : decimal_(format.decimalSeparator), decimalLead_(Lead(decimal_))
{
    if (format.groupSeparator.empty() || format.groupSeparator == format.decimalSeparator)
        return;
    group_ = format.groupSeparator;
    // Each mark has a twin that groups as well: the two no-break spaces, and the
    // Swiss locales' U+2019 with the ASCII apostrophe their keyboards type.
    const std::string_view other = group_ == NarrowNoBreakSpace ? NoBreakSpace
                                   : group_ == NoBreakSpace     ? NarrowNoBreakSpace
                                   : group_ == RightSingleQuote ? Apostrophe
                                   : group_ == Apostrophe       ? RightSingleQuote
                                                                : std::string_view();
    if (other != decimal_)
        otherGroup_ = other;
    groupLead_ = Lead(group_);
    otherGroupLead_ = Lead(otherGroup_);
}

// A text the grammar takes, in parts: ±digits × 10^scale, digits exact when
// the mantissa has at most 19 of them.
struct NumberReader::Parts {
    bool negative = false;
    std::uint64_t digits = 0;
    std::ptrdiff_t mantissaDigits = 0;
    std::string_view mantissa;  // as written, separators included
    std::int64_t scale = 0;
};

inline bool NumberReader::Scan(std::string_view text, Parts& parts) const
{
    const char* next = text.data();
    const char* end = next + text.size();
    while (next != end && IsBlank(*next))
        ++next;
    while (next != end && IsBlank(end[-1]))
        --end;

    parts.negative = next != end && *next == '-';
    if (next != end && (*next == '-' || *next == '+'))
        ++next;
    const char* const mantissa = next;

    std::uint64_t digits = 0;
    next = TakeDigits(next, end, digits);
    std::ptrdiff_t integerDigits = next - mantissa;
    if (!group_.empty() && integerDigits != 0 && integerDigits <= 3 && *mantissa != '0') {
        for (int byte = ByteAt(next, end); byte == groupLead_ || byte == otherGroupLead_; byte = ByteAt(next, end)) {
            if (!TakeSeparator(next, end, byte == groupLead_ ? group_ : otherGroup_))
                break;
            const char* const group = next;
            next = TakeDigits(next, end, digits);
            if (next - group != 3)
                return false;
            integerDigits += 3;
        }
    }
    std::ptrdiff_t fractionDigits = 0;
    if (ByteAt(next, end) == decimalLead_ && TakeSeparator(next, end, decimal_)) {
        const char* const fraction = next;
        next = TakeDigits(next, end, digits);
        fractionDigits = next - fraction;
    }
    if (integerDigits + fractionDigits == 0)
        return false;
    parts.mantissa = std::string_view(mantissa, static_cast<std::size_t>(next - mantissa));

    std::int64_t exponent = 0;
    if (next != end && (*next == 'e' || *next == 'E')) {
        ++next;
        const bool negativeExponent = next != end && *next == '-';
        if (next != end && (*next == '-' || *next == '+'))
            ++next;
        const char* const exponentDigits = next;
        for (; next != end && IsDigit(*next); ++next)
            exponent = std::min(exponent * 10 + (*next - '0'), ExponentCap);
        if (next == exponentDigits)
            return false;
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (next != end)
        return false;
    parts.digits = digits;
    parts.mantissaDigits = integerDigits + fractionDigits;
    parts.scale = exponent - fractionDigits;
    return true;
}

Outcome<double> NumberReader::Read(std::string_view text) const
{
    Parts parts;
    if (!Scan(text, parts))
        return Failure::Conversion;
    double value = 0;
    if (parts.mantissaDigits > ExactDigits || !Convert(parts.negative, parts.digits, parts.scale, value))
        value = ConvertDigitByDigit(parts.negative, parts.mantissa, parts.scale);
    // An overflow comes out as an infinity; an underflow as a zero or a
    // subnormal with the text's sign.
    if (std::isinf(value))
        return Failure::Conversion;
    return value;
}

Outcome<std::string> NumberReader::ReadPlain(std::string_view text) const
{
    const Outcome<double> value = Read(text);
    if (value.Failed())
        return value.failure;
    Parts parts;
    Scan(text, parts);
    std::string digits;
    for (const char c : parts.mantissa)
        if (IsDigit(c))
            digits += c;
    std::int64_t scale = parts.scale;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return std::string("0");
    const std::size_t last = digits.find_last_not_of('0');
    scale += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last + 1 - first);
    const auto size = static_cast<std::int64_t>(digits.size());
    if (size + scale > PlainPlaces || -scale > PlainPlaces)
        return Failure::Range;
    std::string plain(parts.negative ? "-" : "");
    if (scale >= 0) {
        plain += digits;
        plain.append(static_cast<std::size_t>(scale), '0');
    } else if (size + scale > 0) {
        plain += digits.substr(0, static_cast<std::size_t>(size + scale));
        plain += '.';
        plain += digits.substr(static_cast<std::size_t>(size + scale));
    } else {
        plain += "0.";
        plain.append(static_cast<std::size_t>(-(size + scale)), '0');
        plain += digits;
    }
    return plain;
}

Outcome<double> TryTextToNumber(std::string_view text, const NumberFormat& format)
{
    return NumberReader(format).Read(text);
}

}  // namespace brixo
