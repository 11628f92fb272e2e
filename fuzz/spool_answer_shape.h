#pragma once
// What an answer of the spool-aware estimate may look like, wherever it is
// written: a length or a count of turns with one decimal and no sign.
#include <string_view>

#include "calc/number_format.h"

namespace brixo::fuzz {

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// "61.9", "0,4": digits without groups, the separator and one digit; never a
// sign, "inf" or "nan".
inline bool IsOneDecimal(std::string_view text, const NumberFormat& format)
{
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits]))
        ++digits;
    if (digits == 0)
        return false;
    text.remove_prefix(digits);
    if (!text.starts_with(format.decimalSeparator))
        return false;
    text.remove_prefix(format.decimalSeparator.size());
    return text.size() == 1 && IsDigit(text[0]);
}

// "61.9\t0.4": the estimate and its band.
inline bool IsAnswerLine(std::string_view line, const NumberFormat& format)
{
    const std::size_t tab = line.find('\t');
    return tab != std::string_view::npos && IsOneDecimal(line.substr(0, tab), format) &&
           IsOneDecimal(line.substr(tab + 1), format);
}

// Text a terminal shows as it is: no control byte but the tab.
inline bool IsPlainLine(std::string_view line)
{
    for (const char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F)
            return false;
    return true;
}

}  // namespace brixo::fuzz
