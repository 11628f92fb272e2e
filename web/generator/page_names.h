#pragma once
// The page's names for the design: element ids (the design names, a dialog's
// control's after its window's), the style sheet's classes (from the code
// names), and page_names.js, which gives the script both.
#include <string>
#include <string_view>

#include "design/main_window_design.h"

namespace brixo::generator {

// The element id: the design name.
std::string Name(design::Control control);
std::string Name(design::Window window);

// turnsField -> turns-field, the style sheet's class for the control.
std::string ClassName(std::string_view codeName);

// Dialog controls repeat design names between windows: their ids carry their
// window's name first.
std::string PageId(design::DialogControl control);

std::string TitleId(design::Window window);
std::string GroupCaptionId(const design::ControlRow& row);

// The page_names.js module.
std::string PageNames();

}  // namespace brixo::generator
