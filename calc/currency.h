#pragma once
#include <cstdint>

namespace brixo {

// A four-place decimal: the value is count / 10000, so 3.14 is the count 31400.
struct Currency {
    std::int64_t count = 0;

    friend bool operator==(const Currency&, const Currency&) = default;
};

}  // namespace brixo
