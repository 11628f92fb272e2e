#pragma once
// The style sheet's part of the design: each window's client size and each
// dialog control's design size, and the wide layout's geometry.
#include <string>

namespace brixo::generator {

std::string WindowSizes();

// Left, top, width and height of the design table; a label's measured size is
// left to its text.
std::string DesignLayout();

}  // namespace brixo::generator
