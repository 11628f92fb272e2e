#pragma once
// How numbers are written under a locale: the only locale facts the core needs.
// The core never reads the environment; callers pass this value in.
#include <string>

namespace brixo {

struct NumberFormat {
    std::string decimalSeparator = ".";  // UTF-8, usually one character
    std::string groupSeparator = ",";    // UTF-8; fr_FR's is U+202F, three bytes

    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

}  // namespace brixo
