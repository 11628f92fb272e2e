#pragma once
// The help window's text: six sections (Spanish, English, Italian, Portuguese,
// French, German), each line ending in a line break, separated by lines of
// hyphen-minus. UTF-8. The host name, web address and e-mail address are those
// of PublisherSiteAddress.
#include <string>

namespace brixo {

std::string HelpText();

}  // namespace brixo
