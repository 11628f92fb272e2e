#pragma once
// Texts only the web page shows, in each language of the language menu: names
// that assistive technology reads out, the offer of an update and the report
// of a calculation that could not load.
#include <string_view>

#include "lang/caption_catalogue.h"

namespace brixo {

struct PageTexts {
    std::string_view MenuBar;      // the menu bar's accessible name
    std::string_view Close;        // a window's close button
    std::string_view UpdateReady;  // a newer version of the page is waiting
    std::string_view Reload;       // the button that takes it
    std::string_view LoadFailed;   // the calculation's module did not load
};

const PageTexts& PageTextsOf(Language language);

}  // namespace brixo
