#pragma once
// Where the design's controls go on the page: their lengths in rem, the panel
// each lies in, which of them have an element, and the width from which the
// page draws the design's window.
#include <optional>
#include <string>

#include "design/main_window_design.h"

namespace brixo::generator {

std::string Rem(int pixels);

// The control's panel on the page (none: the window's client area).
std::optional<design::Control> PageParent(const design::ControlRow& row);

// The control's place within its page parent.
design::Rect PageGeometry(const design::ControlRow& row);

// A label that names nothing and says nothing has no element on the page.
bool OnPage(const design::ControlRow& row);

// Siblings that take the focus come in the order the keyboard visits them, as
// the page's focus follows the document's order.
bool FocusFollowsTabOrder();

// The media query under which the page draws the design's window at its size.
std::string WideLayoutQuery();

}  // namespace brixo::generator
