#include "spool/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "calc/currency_to_text.h"
#include "calc/number_format.h"

namespace brixo {
namespace {

// Below this a value in ten-thousandths fits a 64-bit count.
constexpr double Exact = 1e14;

// A value too large for a count, written whole: "%.0f" writes no decimal
// point, so the process's locale cannot show through.
void AppendWhole(double value, std::string& text)
{
    char digits[400];
    const int size = std::snprintf(digits, sizeof digits, "%.0f", value);
    text.append(digits, static_cast<std::size_t>(size > 0 ? size : 0));
}

}  // namespace

void AppendOneDecimal(double value, const NumberFormat& format, std::string& text)
{
    if (!(std::fabs(value) < Exact)) {
        AppendWhole(value, text);
        text += format.decimalSeparator;
        text += '0';
        return;
    }
    // The nearest tenth, ties to even.
    const auto tenths = static_cast<std::int64_t>(std::nearbyint(value * 10));
    const std::uint64_t magnitude = tenths < 0 ? 0 - static_cast<std::uint64_t>(tenths) : tenths;
    if (tenths < 0)
        text += '-';
    text += std::to_string(magnitude / 10);
    text += format.decimalSeparator;
    text += static_cast<char>('0' + magnitude % 10);
}

std::string OneDecimal(double value, const NumberFormat& format)
{
    std::string text;
    AppendOneDecimal(value, format, text);
    return text;
}

std::string PlainText(double value, const NumberFormat& format)
{
    std::string text;
    if (std::fabs(value) < Exact)
        AppendCurrencyText(Currency{static_cast<std::int64_t>(std::nearbyint(value * 1e4))}, format, text);
    else
        AppendWhole(value, text);
    return text;
}

}  // namespace brixo
