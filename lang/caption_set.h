#pragma once
// The captions the language commands switch, and the twenty writes that put a
// row of them into the windows. No Qt here: each edition maps a CaptionSlot to
// its own target once (a widget, a page element).
#include <array>
#include <cstddef>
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

// Every caption a language command writes, in the order it writes them.
enum class CaptionSlot {
    MainWindowTitle,
    HelpWindowTitle,
    AboutWindowTitle,
    NewCommand,
    HelpMenu,
    ExitCommand,
    HelpCommand,
    AboutCommand,
    TurnsPanel,
    TurnsLabel,
    RatioLabel,
    DiameterLabel,
    ResultButton,
    MetresLabel,
    ExamplePanel,
    ExampleTurnsLabel,
    ExampleRatioLabel,
    ExampleDiameterLabel,
    ExampleResultButton,
    ExampleMetresLabel,
};
inline constexpr std::size_t CaptionSlotCount = static_cast<std::size_t>(CaptionSlot::ExampleMetresLabel) + 1;

// The design name of the window, menu item or control a slot writes to
// ("Form1", "Nuevo1", "Label2"...): the key of the write.
std::string_view DesignName(CaptionSlot slot);

// A window title: the title text, a blank and the host name in parentheses.
std::string ComposedTitle(std::string_view titleText, std::string_view host);

struct CaptionWrite {
    CaptionSlot slot;
    std::string text;
};

// The writes of one language command, in the order they are made.
std::array<CaptionWrite, CaptionSlotCount> CaptionWrites(const CaptionSet& set, std::string_view host);

}  // namespace brixo
