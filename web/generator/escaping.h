#pragma once
// The design's and the catalogue's texts made safe where the generator puts
// them: HTML text and attribute values, and JavaScript string literals.
#include <string>
#include <string_view>

namespace brixo::generator {

std::string Escaped(std::string_view text);

// A long caption may break after each slash on a narrow screen.
std::string EscapedWithBreaks(std::string_view text);

// ` name="value"`, the value escaped.
std::string Attribute(std::string_view name, std::string_view value);

// A JavaScript string literal; the design's and the catalogue's texts hold no
// control characters.
std::string Quoted(std::string_view text);

}  // namespace brixo::generator
