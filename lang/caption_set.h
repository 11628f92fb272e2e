#pragma once
// The captions the language commands switch, and the twenty writes that put a
// row of them into the windows. No Qt here: the windows apply the writes.
#include <array>
#include <string>
#include <string_view>

namespace brixo {

struct CaptionSet {
    std::string_view TitleText;
    std::string_view NewItem;
    std::string_view HelpMenu;
    std::string_view ExitItem;
    std::string_view HelpItem;
    std::string_view AboutItem;
    std::string_view TurnsGroup;
    std::string_view TurnsLabel;
    std::string_view RatioLabel;
    std::string_view DiameterLabel;
    std::string_view ResultButton;
    std::string_view MetresLabel;
    std::string_view ExampleGroup;
};

// A window title: the title text, a blank and the host name in parentheses.
std::string ComposedTitle(std::string_view titleText, std::string_view host);

enum class CaptionTarget { WindowTitle, MenuItem, Control };

struct CaptionWrite {
    std::string_view name;  // design name of the window, menu item or control
    CaptionTarget target;
    std::string text;
};

// The writes of one language command, in the order they are made.
std::array<CaptionWrite, 20> CaptionWrites(const CaptionSet& set, std::string_view host);

}  // namespace brixo
