#pragma once
// The about window's credits: six lines, without their line breaks. UTF-8.
#include <array>
#include <string>

namespace brixo {

std::array<std::string, 6> CreditLines();

}  // namespace brixo
