#pragma once
// The number formats of the locales the tests cover, as QLocale gives them.
#include <string_view>

#include "calc/number_format.h"

namespace brixo::test {

inline const NumberFormat CFormat{".", ","};
inline const NumberFormat EnUsFormat{".", ","};
inline const NumberFormat EsEsFormat{",", "."};
inline const NumberFormat DeDeFormat{",", "."};
inline const NumberFormat FrFrFormat{",", "\u202F"};  // narrow no-break space
inline const NumberFormat FrCaFormat{",", "\u00A0"};  // no-break space
inline const NumberFormat DeChFormat{".", "\u2019"};  // right single quotation mark

// The format of a locale named as in the answer files; nullptr for others.
inline const NumberFormat* FormatNamed(std::string_view name)
{
    if (name == "C")
        return &CFormat;
    if (name == "en_US")
        return &EnUsFormat;
    if (name == "es_ES")
        return &EsEsFormat;
    if (name == "de_DE")
        return &DeDeFormat;
    if (name == "fr_FR")
        return &FrFrFormat;
    if (name == "fr_CA")
        return &FrCaFormat;
    if (name == "de_CH")
        return &DeChFormat;
    return nullptr;
}

}  // namespace brixo::test
