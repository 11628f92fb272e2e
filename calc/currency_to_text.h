#pragma once
#include <string>

#include "calc/currency.h"

namespace brixo {

struct NumberFormat;

// An optional "-", the integer part without grouping and, when the fraction is
// not zero, the decimal separator and the fraction without trailing zeros:
// "129,4622", "0", "-0,0078", "922337203685477,5807". Zero has no sign.
std::string CurrencyToText(Currency value, const NumberFormat& format);

// The same text appended to `text`, which allocates nothing when `text` has
// the room.
void AppendCurrencyText(Currency value, const NumberFormat& format, std::string& text);

}  // namespace brixo
