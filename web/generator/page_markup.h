#pragma once
// The page's HTML for the design: the main window's controls, its menu bar,
// and the help and about windows' clients, each line after `indent`.
#include <string>

namespace brixo::generator {

std::string ControlsMarkup(const std::string& indent);
std::string MenuMarkup(const std::string& indent);
std::string HelpClient(const std::string& indent);
std::string AboutClient(const std::string& indent);

}  // namespace brixo::generator
