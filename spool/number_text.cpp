#include "spool/number_text.h"

#include <charconv>

#include "calc/number_format.h"

namespace brixo {
namespace {

// The C locale's number in `number`, with the format's decimal separator.
void AppendWithSeparator(std::string_view number, const NumberFormat& format, std::string& text)
{
    const std::size_t point = number.find('.');
    text.append(number.substr(0, point));
    if (point != std::string_view::npos) {
        text += format.decimalSeparator;
        text.append(number.substr(point + 1));
    }
}

}  // namespace

void AppendOneDecimal(double value, const NumberFormat& format, std::string& text)
{
    char digits[400];
    const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 1);
    std::string_view number(digits, static_cast<std::size_t>(written.ptr - digits));
    if (number == "-0.0")
        number.remove_prefix(1);
    AppendWithSeparator(number, format, text);
}

std::string OneDecimal(double value, const NumberFormat& format)
{
    std::string text;
    AppendOneDecimal(value, format, text);
    return text;
}

std::string ShortestText(double value, const NumberFormat& format)
{
    char digits[64];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    std::string text;
    AppendWithSeparator(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)), format, text);
    return text;
}

}  // namespace brixo
