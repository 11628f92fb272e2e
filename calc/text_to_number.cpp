#include "text_to_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>

#include "number_format.h"

namespace brixo {
namespace {

constexpr std::string_view NarrowNoBreakSpace = "\u202F";
constexpr std::string_view NoBreakSpace = "\u00A0";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents are capped here: beyond it every nonzero mantissa the text can
// hold overflows or underflows anyway, and the cap keeps the arithmetic on
// the exponent in range.
constexpr std::int64_t ExponentCap = 999'999'999;

// 19 decimal digits always fit in 64 bits.
constexpr int KeptDigits = 19;

bool Take(const char*& next, const char* end, std::string_view token)
{
    // The first byte decides almost every call, without a call to memcmp.
    const auto size = static_cast<std::size_t>(end - next);
    if (token.empty() || size < token.size() || *next != token.front())
        return false;
    if (token.size() > 1 && std::memcmp(next + 1, token.data() + 1, token.size() - 1) != 0)
        return false;
    next += token.size();
    return true;
}

// The value of a mantissa as it is read: its first significant digits as an
// integer, scaled by a power of ten.
struct Decimal {
    std::uint64_t digits = 0;
    int kept = 0;             // significant digits in `digits`
    bool inexact = false;     // a nonzero digit did not fit in `digits`
    std::int64_t scale = 0;   // the mantissa is digits × 10^scale, when exact
};

// Reads the digits at `next`, a run of the integer part or of the fraction.
const char* TakeDigits(const char* next, const char* end, Decimal& decimal, bool fraction)
{
    for (; next != end && IsDigit(*next); ++next) {
        const auto digit = static_cast<unsigned>(*next - '0');
        if (decimal.kept == 0 && digit == 0) {
            decimal.scale -= fraction ? 1 : 0;
        } else if (decimal.kept < KeptDigits) {
            decimal.digits = decimal.digits * 10 + digit;
            ++decimal.kept;
            decimal.scale -= fraction ? 1 : 0;
        } else {
            decimal.inexact |= digit != 0;
            decimal.scale += fraction ? 0 : 1;
        }
    }
    return next;
}

// The nearest binary64 to ±digits × 10^scale, when fast_float's exact paths
// decide it; false when only the digits beyond the first 19 could.
bool Convert(bool negative, const Decimal& decimal, double& value)
{
    using Double = fast_float::binary_format<double>;
    if (decimal.digits == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (decimal.inexact)
        return false;
    if (decimal.scale >= Double::min_exponent_fast_path() && decimal.scale <= Double::max_exponent_fast_path() &&
        decimal.digits <= Double::max_mantissa_fast_path() && fast_float::detail::rounds_to_nearest()) {
        // Both operands are exact, so the one rounding of the product or
        // quotient is the nearest value.
        value = static_cast<double>(decimal.digits);
        if (decimal.scale < 0)
            value /= Double::exact_power_of_ten(-decimal.scale);
        else
            value *= Double::exact_power_of_ten(decimal.scale);
        value = negative ? -value : value;
        return true;
    }
    const fast_float::adjusted_mantissa result = fast_float::compute_float<Double>(decimal.scale, decimal.digits);
    if (result.power2 < 0)
        return false;
    fast_float::to_float(negative, result, value);
    return true;
}

// The rare texts the exact paths cannot decide, more than 19 significant digits
// and a few others, brought to the plain form fast_float reads: sign, every
// digit of the mantissa, and the power of ten that scales them.
double ConvertDigitByDigit(bool negative, std::string_view mantissa, std::int64_t exponent)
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

NumberReader::NumberReader(const NumberFormat& format) : decimal_(format.decimalSeparator)
{
    if (format.groupSeparator.empty() || format.groupSeparator == format.decimalSeparator)
        return;
    group_ = format.groupSeparator;
    const std::string_view other = group_ == NarrowNoBreakSpace ? NoBreakSpace
                                   : group_ == NoBreakSpace     ? NarrowNoBreakSpace
                                                                : std::string_view();
    if (other != decimal_)
        otherGroup_ = other;
}

bool NumberReader::TakeGroupSeparator(const char*& next, const char* end) const
{
    return Take(next, end, group_) || Take(next, end, otherGroup_);
}

Outcome<double> NumberReader::Read(std::string_view text) const
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    const char* next = text.data();
    const char* const end = next + text.size();

    const bool negative = next != end && *next == '-';
    if (next != end && (*next == '-' || *next == '+'))
        ++next;
    const char* const mantissa = next;

    Decimal decimal;
    next = TakeDigits(next, end, decimal, false);
    std::size_t integerDigits = static_cast<std::size_t>(next - mantissa);
    if (!group_.empty() && integerDigits != 0 && integerDigits <= 3 && *mantissa != '0') {
        while (TakeGroupSeparator(next, end)) {
            const char* const group = next;
            next = TakeDigits(next, end, decimal, false);
            if (next - group != 3)
                return Failure::Conversion;
            integerDigits += 3;
        }
    }
    std::size_t fractionDigits = 0;
    if (Take(next, end, decimal_)) {
        const char* const fraction = next;
        next = TakeDigits(next, end, decimal, true);
        fractionDigits = static_cast<std::size_t>(next - fraction);
    }
    if (integerDigits + fractionDigits == 0)
        return Failure::Conversion;
    const std::string_view mantissaText(mantissa, static_cast<std::size_t>(next - mantissa));

    std::int64_t exponent = 0;
    if (next != end && (*next == 'e' || *next == 'E')) {
        ++next;
        const bool negativeExponent = next != end && *next == '-';
        if (next != end && (*next == '-' || *next == '+'))
            ++next;
        const char* const digits = next;
        for (; next != end && IsDigit(*next); ++next)
            exponent = std::min(exponent * 10 + (*next - '0'), ExponentCap);
        if (next == digits)
            return Failure::Conversion;
        exponent = negativeExponent ? -exponent : exponent;
    }
    if (next != end)
        return Failure::Conversion;

    decimal.scale += exponent;
    double value = 0;
    if (!Convert(negative, decimal, value))
        value = ConvertDigitByDigit(negative, mantissaText, exponent - static_cast<std::int64_t>(fractionDigits));
    // An overflow comes out as an infinity; an underflow as a zero or a
    // subnormal with the text's sign.
    if (std::isinf(value))
        return Failure::Conversion;
    return value;
}

Outcome<double> TryTextToNumber(std::string_view text, const NumberFormat& format)
{
    return NumberReader(format).Read(text);
}

}  // namespace brixo
