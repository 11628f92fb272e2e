#pragma once
// Fuzz inputs: the first byte picks the number format, the rest is text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calc/number_format.h"

namespace brixo::fuzz {

inline const NumberFormat& FormatOf(std::uint8_t selector)
{
    static const NumberFormat formats[] = {{".", ","}, {",", "."}, {",", "\u202F"}};
    return formats[selector % 3];
}

struct Input {
    const NumberFormat& format;
    std::string_view text;
};

inline Input Split(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {FormatOf(0), {}};
    return {FormatOf(data[0]), {reinterpret_cast<const char*>(data + 1), size - 1}};
}

}  // namespace brixo::fuzz
