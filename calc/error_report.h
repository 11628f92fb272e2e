#pragma once
#include <string>
#include <string_view>

namespace brixo {

// The text an error report shows for a failure's message: a full stop is added
// when the message is not empty and its last character has a code above 46
// ('.'), so messages ending in '.', a blank, a control character or one of
// !"#$%&'()*+,- are shown unchanged.
std::string ErrorReportText(std::string_view message);

}  // namespace brixo
