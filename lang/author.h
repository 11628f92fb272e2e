#pragma once
#include <string_view>

namespace brixo {

// The program's author, as the help text and the about window's credits name him.
inline constexpr std::string_view AuthorName = "Ramón Vidal";

}  // namespace brixo
