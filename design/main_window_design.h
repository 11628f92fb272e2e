#pragma once
// The windows' design as data, without Qt: what the desktop windows are built
// from and what the web page's wide layout is generated from. Positions and
// sizes are client-area pixels at 96 dots per inch; captions are UTF-8 and are
// the design's own (Spanish, and not always the Español row of the catalogue).
// Design names ("Edit1", "Button2", "SobreBrixo1") are data here: object names
// and page element ids. The code names each thing by what it is, and so does
// each row's code name (turnsField), the page's name for it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "brixo/config.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"

namespace brixo::design {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};
inline constexpr Colour Yellow{255, 255, 0};
inline constexpr Colour Green{0, 128, 0};

// Own: the control's own look (a button); Parent: shows its group box's colour,
// so an empty label is invisible; Face: the window's 3-D face colour.
enum class Fill {
    Own,
    Parent,
    Face,
    Yellow,
    Green
};

enum class ControlKind {
    GroupBox,
    Label,
    EditField,
    PushButton
};

// The main window's controls, in the design table's order.
enum class Control {
    TurnsPanel,
    TurnsLabel,
    RatioLabel,
    DiameterLabel,
    MetresLabel,
    TurnsPanelBlank,
    TurnsField,
    RatioField,
    DiameterField,
    ResultField,
    ResultButton,
    WebButton,
    ExamplePanel,
    ExampleTurnsLabel,
    ExampleRatioLabel,
    ExampleTopBlank,
    ExampleDiameterLabel,
    ExampleTurns,
    ExampleRatio,
    ExampleDiameter,
    ExampleResult,
    ExampleMetresLabel,
    ExampleBottomBlank,
    ExampleResultButton,
};
inline constexpr std::size_t ControlCount = static_cast<std::size_t>(Control::ExampleResultButton) + 1;

inline constexpr int NoTabStop = -1;

// The most characters a field or text area takes, typed or pasted: a line of
// megabytes would take the calculation, or the wrapping, seconds.
inline constexpr int FieldLength = 32767;

struct ControlRow {
    Control control;
    std::string_view designName;
    std::string_view codeName;  // what the page's script and style sheet call it
    ControlKind kind;
    std::optional<Control> parent;  // none: the window's client area
    Rect geometry;                  // a label's is the size its text measures at design
    std::string_view caption;       // an edit field's starting text
    Fill fill;
    int tabOrder;  // among its siblings; NoTabStop for none
    std::optional<CaptionSlot> captionSlot;
};

// clang-format off
inline constexpr std::array<ControlRow, ControlCount> MainWindowControls = {{
    {Control::TurnsPanel, "GroupBox1", "turnsPanel", ControlKind::GroupBox, {}, {0, 0, 425, 137}, "Vueltas", Fill::Face, 0, CaptionSlot::TurnsPanel},
    {Control::TurnsLabel, "Label2", "turnsLabel", ControlKind::Label, Control::TurnsPanel, {8, 16, 95, 13}, "Vueltas de manivela", Fill::Parent, NoTabStop, CaptionSlot::TurnsLabel},
    {Control::RatioLabel, "Label3", "ratioLabel", ControlKind::Label, Control::TurnsPanel, {8, 40, 78, 13}, "Ratio del carrete", Fill::Parent, NoTabStop, CaptionSlot::RatioLabel},
    {Control::DiameterLabel, "Label5", "diameterLabel", ControlKind::Label, Control::TurnsPanel, {8, 64, 92, 13}, "Diametro de tambor", Fill::Parent, NoTabStop, CaptionSlot::DiameterLabel},
    {Control::MetresLabel, "Label15", "metresLabel", ControlKind::Label, Control::TurnsPanel, {336, 104, 31, 13}, "metros", Fill::Parent, NoTabStop, CaptionSlot::MetresLabel},
    {Control::TurnsPanelBlank, "Label6", "turnsPanelBlank", ControlKind::Label, Control::TurnsPanel, {8, 80, 3, 13}, "", Fill::Parent, NoTabStop, {}},
    {Control::TurnsField, "Edit1", "turnsField", ControlKind::EditField, Control::TurnsPanel, {248, 16, 57, 21}, "0", Fill::Yellow, 0, {}},
    {Control::RatioField, "Edit2", "ratioField", ControlKind::EditField, Control::TurnsPanel, {248, 40, 57, 21}, "0", Fill::Yellow, 1, {}},
    {Control::DiameterField, "Edit3", "diameterField", ControlKind::EditField, Control::TurnsPanel, {248, 64, 57, 21}, "0", Fill::Yellow, 2, {}},
    {Control::ResultField, "Edit4", "resultField", ControlKind::EditField, Control::TurnsPanel, {216, 96, 121, 21}, "0", Fill::Green, 3, {}},
    {Control::ResultButton, "Button2", "resultButton", ControlKind::PushButton, Control::TurnsPanel, {8, 96, 75, 25}, "Resultado", Fill::Own, 4, CaptionSlot::ResultButton},
    {Control::WebButton, "Button1", "webButton", ControlKind::PushButton, {}, {0, 144, 857, 25}, PublisherSiteAddress, Fill::Own, 1, {}},
    {Control::ExamplePanel, "GroupBox3", "examplePanel", ControlKind::GroupBox, {}, {432, 0, 425, 137}, "Ejemplo", Fill::Face, 2, CaptionSlot::ExamplePanel},
    {Control::ExampleTurnsLabel, "Label7", "exampleTurnsLabel", ControlKind::Label, Control::ExamplePanel, {8, 16, 95, 13}, "Vueltas de manivela", Fill::Parent, NoTabStop, CaptionSlot::ExampleTurnsLabel},
    {Control::ExampleRatioLabel, "Label8", "exampleRatioLabel", ControlKind::Label, Control::ExamplePanel, {8, 40, 78, 13}, "Ratio del carrete", Fill::Parent, NoTabStop, CaptionSlot::ExampleRatioLabel},
    {Control::ExampleTopBlank, "Label9", "exampleTopBlank", ControlKind::Label, Control::ExamplePanel, {376, 16, 3, 13}, "", Fill::Parent, NoTabStop, {}},
    {Control::ExampleDiameterLabel, "Label10", "exampleDiameterLabel", ControlKind::Label, Control::ExamplePanel, {8, 64, 92, 13}, "Diametro de tambor", Fill::Parent, NoTabStop, CaptionSlot::ExampleDiameterLabel},
    {Control::ExampleTurns, "Label1", "exampleTurns", ControlKind::Label, Control::ExamplePanel, {248, 16, 18, 13}, "155", Fill::Yellow, NoTabStop, {}},
    {Control::ExampleRatio, "Label12", "exampleRatio", ControlKind::Label, Control::ExamplePanel, {248, 40, 15, 13}, "3,8", Fill::Yellow, NoTabStop, {}},
    {Control::ExampleDiameter, "Label13", "exampleDiameter", ControlKind::Label, Control::ExamplePanel, {248, 64, 6, 13}, "7", Fill::Yellow, NoTabStop, {}},
    {Control::ExampleResult, "Label14", "exampleResult", ControlKind::Label, Control::ExamplePanel, {232, 104, 18, 13}, "132", Fill::Green, NoTabStop, {}},
    {Control::ExampleMetresLabel, "Label4", "exampleMetresLabel", ControlKind::Label, Control::ExamplePanel, {272, 104, 31, 13}, "metros", Fill::Parent, NoTabStop, CaptionSlot::ExampleMetresLabel},
    {Control::ExampleBottomBlank, "Label11", "exampleBottomBlank", ControlKind::Label, Control::ExamplePanel, {8, 80, 3, 13}, "", Fill::Parent, NoTabStop, {}},
    // A child of the window, lying over the example panel where the Result
    // button lies in the input panel.
    {Control::ExampleResultButton, "Button3", "exampleResultButton", ControlKind::PushButton, {}, {440, 96, 75, 25}, "Resultado", Fill::Own, 3, CaptionSlot::ExampleResultButton},
}};
// clang-format on

constexpr const ControlRow& Row(Control control)
{
    return MainWindowControls[static_cast<std::size_t>(control)];
}

// Fields that assistive technology announces by another control's caption.
enum class Lent {
    Name,
    Description
};
struct CaptionLoan {
    Control lender;
    Control field;
    Lent as;
};
// clang-format off
inline constexpr std::array<CaptionLoan, 6> MainWindowCaptionLoans = {{
    {Control::TurnsLabel, Control::TurnsField, Lent::Name},
    {Control::RatioLabel, Control::RatioField, Lent::Name},
    {Control::DiameterLabel, Control::DiameterField, Lent::Name},
    {Control::ResultButton, Control::ResultField, Lent::Name},
    {Control::MetresLabel, Control::ResultField, Lent::Description},
    // The example's button does nothing: it is announced as part of the example.
    {Control::ExamplePanel, Control::ExampleResultButton, Lent::Description},
}};
// clang-format on

// The worked example's values, which keep their own text as their name and
// are labelled by the captions beside them, as the fields they stand for are.
struct CaptionTie {
    Control caption;
    Control value;
};
// clang-format off
inline constexpr std::array<CaptionTie, 5> ExampleCaptionTies = {{
    {Control::ExampleTurnsLabel, Control::ExampleTurns},
    {Control::ExampleRatioLabel, Control::ExampleRatio},
    {Control::ExampleDiameterLabel, Control::ExampleDiameter},
    {Control::ExampleResultButton, Control::ExampleResult},
    {Control::ExampleMetresLabel, Control::ExampleResult},
}};
// clang-format on

// The menu bar that holds the menu's top level.
inline constexpr std::string_view MenuBarDesignName = "MainMenu1";

// The menu's items by what they do. The seven language commands are one item,
// each row of it carrying its language.
enum class MenuItem {
    New,
    LanguageMenu,
    LanguageCommand,
    HelpMenu,
    Help,
    HelpSeparator,
    About,
    Exit,
};
inline constexpr std::size_t MenuItemCount = 8;
inline constexpr std::size_t MenuRowCount = 14;

enum class MenuItemKind {
    Command,
    Submenu,
    Separator
};

struct MenuRow {
    MenuItem item;
    std::string_view designName;
    std::string_view codeName;        // what the page's script and style sheet call it
    std::optional<MenuItem> submenu;  // none: the menu bar
    std::string_view caption;
    MenuItemKind kind;
    std::optional<Language> language;
    std::optional<CaptionSlot> captionSlot;
};

// clang-format off
inline constexpr std::array<MenuRow, MenuRowCount> MainMenu = {{
    {MenuItem::New, "Nuevo1", "newCommand", {}, "Nuevo", MenuItemKind::Command, {}, CaptionSlot::NewCommand},
    {MenuItem::LanguageMenu, "Lenguaje1", "languageMenu", {}, "Lenguaje/Language/Lingua/Sprache/Langue", MenuItemKind::Submenu, {}, {}},
    {MenuItem::LanguageCommand, "Espaol1", "languageCommand", MenuItem::LanguageMenu, "Español", MenuItemKind::Command, Language::Espanol, {}},
    {MenuItem::LanguageCommand, "English1", "languageCommand", MenuItem::LanguageMenu, "English", MenuItemKind::Command, Language::English, {}},
    {MenuItem::LanguageCommand, "Italiano1", "languageCommand", MenuItem::LanguageMenu, "Italiano", MenuItemKind::Command, Language::Italiano, {}},
    {MenuItem::LanguageCommand, "Portugus1", "languageCommand", MenuItem::LanguageMenu, "Português", MenuItemKind::Command, Language::Portugues, {}},
    {MenuItem::LanguageCommand, "Franais1", "languageCommand", MenuItem::LanguageMenu, "Français", MenuItemKind::Command, Language::Francais, {}},
    {MenuItem::LanguageCommand, "Deutsch1", "languageCommand", MenuItem::LanguageMenu, "Deutsch", MenuItemKind::Command, Language::Deutsch, {}},
    {MenuItem::LanguageCommand, "Valencia1", "languageCommand", MenuItem::LanguageMenu, "Valenciá", MenuItemKind::Command, Language::Valencia, {}},
    {MenuItem::HelpMenu, "Ayuda1", "helpMenu", {}, "Ayuda", MenuItemKind::Submenu, {}, CaptionSlot::HelpMenu},
    {MenuItem::Help, "SobreBrixo1", "helpCommand", MenuItem::HelpMenu, "Sobre Brixo", MenuItemKind::Command, {}, CaptionSlot::HelpCommand},
    {MenuItem::HelpSeparator, "N1", "helpSeparator", MenuItem::HelpMenu, "-", MenuItemKind::Separator, {}, {}},
    {MenuItem::About, "Acercade1", "aboutCommand", MenuItem::HelpMenu, "Acerca de...", MenuItemKind::Command, {}, CaptionSlot::AboutCommand},
    {MenuItem::Exit, "Salir1", "exitCommand", {}, "Salir", MenuItemKind::Command, {}, CaptionSlot::ExitCommand},
}};
// clang-format on

// The three windows: client size, design title text (the host part is added
// as every title has it) and the slot a language command writes their title to.
enum class Window {
    Main,
    Help,
    About
};

struct WindowRow {
    Window window;
    std::string_view designName;
    std::string_view codeName;  // what the page's script and style sheet call it
    int clientWidth;
    int clientHeight;
    std::string_view titleText;
    CaptionSlot titleSlot;
};

// clang-format off
inline constexpr std::array<WindowRow, 3> Windows = {{
    {Window::Main, "Form1", "mainWindow", 857, 169, "BRIXO v1.1 Programa para medir los metros lanzados by ONDAVERA", CaptionSlot::MainWindowTitle},
    {Window::Help, "Form2", "helpWindow", 450, 600, "BRIXO v1.0 Programa para medir los metros lanzados by ONDAVERA", CaptionSlot::HelpWindowTitle},
    {Window::About, "Form3", "aboutWindow", 329, 289, "BRIXO v1.0 Programa para medir los metros lanzados by ONDAVERA", CaptionSlot::AboutWindowTitle},
}};
// clang-format on

constexpr const WindowRow& Row(Window window)
{
    return Windows[static_cast<std::size_t>(window)];
}

// The help and about windows' controls, placed in their window's client area
// or in their panel. Design names repeat between windows ("Memo1"): the page
// prefixes them with their window's.
enum class DialogControl {
    HelpText,
    AboutPanel,
    Logo,
    CreditsText,
};
inline constexpr std::size_t DialogControlCount = 4;

struct DialogControlRow {
    DialogControl control;
    Window window;
    std::string_view designName;
    std::string_view codeName;            // what the page's script and style sheet call it
    std::optional<DialogControl> parent;  // none: the window's client area
    Rect geometry;
};

// What the logo stands for, for those who cannot see it: the publisher the
// window titles name.
inline constexpr std::string_view LogoDescription = "ONDAVERA";

// clang-format off
inline constexpr std::array<DialogControlRow, DialogControlCount> DialogControls = {{
    {DialogControl::HelpText, Window::Help, "Memo1", "helpText", {}, {0, 0, 450, 600}},
    {DialogControl::AboutPanel, Window::About, "Brixo", "aboutPanel", {}, {0, 0, 329, 289}},
    {DialogControl::Logo, Window::About, "Image1", "logo", DialogControl::AboutPanel, {8, 16, 313, 161}},
    {DialogControl::CreditsText, Window::About, "Memo1", "creditsText", DialogControl::AboutPanel, {48, 192, 225, 89}},
}};
// clang-format on

constexpr const DialogControlRow& Row(DialogControl control)
{
    return DialogControls[static_cast<std::size_t>(control)];
}

// Every slot a language command writes has exactly one target in the tables
// above: checked where the tables are compiled.
constexpr int TargetsOf(CaptionSlot slot)
{
    int targets = 0;
    for (const ControlRow& row : MainWindowControls)
        targets += row.captionSlot == slot;
    for (const MenuRow& row : MainMenu)
        targets += row.captionSlot == slot;
    for (const WindowRow& row : Windows)
        targets += row.titleSlot == slot;
    return targets;
}

constexpr bool EverySlotHasOneTarget()
{
    for (std::size_t slot = 0; slot < CaptionSlotCount; ++slot) {
        if (TargetsOf(static_cast<CaptionSlot>(slot)) != 1)
            return false;
    }
    return true;
}
static_assert(EverySlotHasOneTarget(), "a language command would write a caption nowhere, or twice");

constexpr bool RowsInEnumOrder()
{
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (static_cast<std::size_t>(MainWindowControls[i].control) != i)
            return false;
    }
    for (std::size_t i = 0; i < DialogControlCount; ++i) {
        if (static_cast<std::size_t>(DialogControls[i].control) != i)
            return false;
    }
    return true;
}
static_assert(RowsInEnumOrder(), "the tables list their rows in their enums' order");

// A language command, and only it, carries a language; each language once.
constexpr bool EveryLanguageHasOneCommand()
{
    std::array<int, LanguageCount> commands{};
    for (const MenuRow& row : MainMenu) {
        if ((row.item == MenuItem::LanguageCommand) != row.language.has_value())
            return false;
        if (row.language)
            ++commands[static_cast<std::size_t>(*row.language)];
    }
    for (int count : commands) {
        if (count != 1)
            return false;
    }
    return true;
}
static_assert(EveryLanguageHasOneCommand(), "a language has no command, or two");

}  // namespace brixo::design
