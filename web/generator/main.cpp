// Writes the page's static HTML, its style sheet and its names (page_names.js)
// from the windows' design table, so that the page's first paint needs no
// WebAssembly and nothing of the design is copied into web/page/ by hand. Run
// by node at build time:
//   page_generator INDEX_TEMPLATE STYLE_TEMPLATE OUTPUT_DIR
// The templates hold the page's own markup and look with ${TOKENS} where the
// design goes; an unknown token fails the build. The script and the style
// sheet refer to controls by their code names (pageIds.turnsField, the class
// turns-field); the element ids are the design names.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "brixo/config.h"
#include "design/main_window_design.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "lang/page_texts.h"

namespace {

using namespace brixo;
using namespace brixo::design;

// The root font size the design's pixels are expressed against: the browser's
// default, so that its text size setting scales the whole window.
constexpr double PixelsPerRem = 16.0;

constexpr Language DesignLanguage = Language::Espanol;

std::string Length(int pixels, const char* unit)
{
    if (pixels == 0)
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%g%s", pixels / PixelsPerRem, unit);
    return text;
}

std::string Rem(int pixels)
{
    return Length(pixels, "rem");
}

std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// A long caption may break after each slash on a narrow screen.
std::string EscapedWithBreaks(std::string_view text)
{
    std::string out;
    for (char c : text) {
        out += Escaped(std::string_view(&c, 1));
        if (c == '/')
            out += "<wbr>";
    }
    return out;
}

std::string Attribute(std::string_view name, std::string_view value)
{
    return " " + std::string(name) + "=\"" + Escaped(value) + "\"";
}

std::string Name(Control control)
{
    return std::string(Row(control).designName);
}

std::string Name(Window window)
{
    return std::string(Row(window).designName);
}

std::string TitleOf(Window window)
{
    return ComposedTitle(Row(window).titleText, PublisherSiteHost);
}

// The names the page's script and style sheet use. Every enum value has one:
// a new control fails the build here until it is named.
std::string_view CodeName(Control control)
{
    switch (control) {
    case Control::TurnsPanel: return "turnsPanel";
    case Control::TurnsLabel: return "turnsLabel";
    case Control::RatioLabel: return "ratioLabel";
    case Control::DiameterLabel: return "diameterLabel";
    case Control::MetresLabel: return "metresLabel";
    case Control::TurnsPanelBlank: return "turnsPanelBlank";
    case Control::TurnsField: return "turnsField";
    case Control::RatioField: return "ratioField";
    case Control::DiameterField: return "diameterField";
    case Control::ResultField: return "resultField";
    case Control::ResultButton: return "resultButton";
    case Control::WebButton: return "webButton";
    case Control::ExamplePanel: return "examplePanel";
    case Control::ExampleTurnsLabel: return "exampleTurnsLabel";
    case Control::ExampleRatioLabel: return "exampleRatioLabel";
    case Control::ExampleTopBlank: return "exampleTopBlank";
    case Control::ExampleDiameterLabel: return "exampleDiameterLabel";
    case Control::ExampleTurns: return "exampleTurns";
    case Control::ExampleRatio: return "exampleRatio";
    case Control::ExampleDiameter: return "exampleDiameter";
    case Control::ExampleResult: return "exampleResult";
    case Control::ExampleMetresLabel: return "exampleMetresLabel";
    case Control::ExampleBottomBlank: return "exampleBottomBlank";
    case Control::ExampleResultButton: return "exampleResultButton";
    }
    return {};
}

std::string_view CodeName(DialogControl control)
{
    switch (control) {
    case DialogControl::HelpText: return "helpText";
    case DialogControl::AboutPanel: return "aboutPanel";
    case DialogControl::Logo: return "logo";
    case DialogControl::CreditsText: return "creditsText";
    }
    return {};
}

std::string_view CodeName(MenuItem item)
{
    switch (item) {
    case MenuItem::New: return "newCommand";
    case MenuItem::LanguageMenu: return "languageMenu";
    case MenuItem::LanguageCommand: return "languageCommand";
    case MenuItem::HelpMenu: return "helpMenu";
    case MenuItem::Help: return "helpCommand";
    case MenuItem::HelpSeparator: return "helpSeparator";
    case MenuItem::About: return "aboutCommand";
    case MenuItem::Exit: return "exitCommand";
    }
    return {};
}

std::string_view CodeName(Window window)
{
    switch (window) {
    case Window::Main: return "mainWindow";
    case Window::Help: return "helpWindow";
    case Window::About: return "aboutWindow";
    }
    return {};
}

// turnsField -> turns-field, the style sheet's class for the control.
std::string ClassName(std::string_view codeName)
{
    std::string out;
    for (char c : codeName) {
        if (c >= 'A' && c <= 'Z') {
            out += '-';
            out += static_cast<char>(c - 'A' + 'a');
        } else {
            out += c;
        }
    }
    return out;
}

// Dialog controls repeat design names between windows: their ids carry their
// window's name first.
std::string PageId(DialogControl control)
{
    const DialogControlRow& row = Row(control);
    return std::string(Row(row.window).designName) + std::string(row.designName);
}

std::string TitleId(Window window)
{
    return std::string(Row(window).designName) + "Title";
}

std::string GroupCaptionId(const ControlRow& row)
{
    return std::string(row.designName) + "Caption";
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// A window-level control lying over a panel is placed in that panel, so that
// it stays with it when the panels stack and is read out as part of it.
std::optional<Control> PageParent(const ControlRow& row)
{
    if (row.parent || row.kind == ControlKind::GroupBox)
        return row.parent;
    for (const ControlRow& panel : MainWindowControls) {
        if (panel.kind == ControlKind::GroupBox && !panel.parent && Inside(row.geometry, panel.geometry))
            return panel.control;
    }
    return {};
}

Rect PageGeometry(const ControlRow& row)
{
    Rect rect = row.geometry;
    const std::optional<Control> parent = PageParent(row);
    if (parent && !row.parent) {
        rect.left -= Row(*parent).geometry.left;
        rect.top -= Row(*parent).geometry.top;
    }
    return rect;
}

// A label that names nothing and says nothing has no element on the page.
bool OnPage(const ControlRow& row)
{
    return !(row.kind == ControlKind::Label && row.caption.empty());
}

std::string LoanAttributes(const ControlRow& field)
{
    std::string labelledBy;
    std::string describedBy;
    for (const CaptionLoan& loan : MainWindowCaptionLoans) {
        if (loan.field != field.control)
            continue;
        // A label element names its field through `for`.
        if (loan.as == Lent::Name && Row(loan.lender).kind == ControlKind::Label)
            continue;
        std::string& list = loan.as == Lent::Name ? labelledBy : describedBy;
        list += (list.empty() ? "" : " ") + Name(loan.lender);
    }
    std::string out;
    if (!labelledBy.empty())
        out += Attribute("aria-labelledby", labelledBy);
    if (!describedBy.empty())
        out += Attribute("aria-describedby", describedBy);
    return out;
}

std::optional<Control> FieldNamedBy(Control label)
{
    for (const CaptionLoan& loan : MainWindowCaptionLoans) {
        if (loan.lender == label && loan.as == Lent::Name)
            return loan.field;
    }
    return {};
}

// The control's class by its code name, and its fill's where it has one.
std::string ClassOf(const ControlRow& row, std::string_view kindClass = "")
{
    std::string classes(kindClass);
    classes += (classes.empty() ? "" : " ") + ClassName(CodeName(row.control));
    if (row.fill == Fill::Yellow)
        classes += " yellow";
    if (row.fill == Fill::Green)
        classes += " green";
    return Attribute("class", classes);
}

// The phone keyboard's action key: on to the next field, or the calculation.
std::string_view EnterKeyHint(Control field)
{
    switch (field) {
    case Control::TurnsField:
    case Control::RatioField: return "next";
    case Control::DiameterField: return "go";
    default: return "";
    }
}

void WriteControls(std::ostream& out, std::optional<Control> parent, const std::string& indent);

void WriteControl(std::ostream& out, const ControlRow& row, const std::string& indent)
{
    const std::string id = std::string(row.designName);
    switch (row.kind) {
    case ControlKind::GroupBox:
        out << indent << "<fieldset" << ClassOf(row, "groupbox") << Attribute("id", id) << ">\n"
            << indent << "  <legend" << Attribute("id", GroupCaptionId(row)) << ">" << Escaped(row.caption)
            << "</legend>\n";
        WriteControls(out, row.control, indent + "  ");
        out << indent << "</fieldset>\n";
        return;
    case ControlKind::Label:
        if (const std::optional<Control> field = FieldNamedBy(row.control)) {
            out << indent << "<label" << ClassOf(row) << Attribute("id", id) << Attribute("for", Name(*field)) << ">"
                << Escaped(row.caption) << "</label>\n";
        } else {
            out << indent << "<span" << ClassOf(row) << Attribute("id", id) << ">" << Escaped(row.caption)
                << "</span>\n";
        }
        return;
    case ControlKind::EditField: {
        out << indent << "<input" << ClassOf(row) << Attribute("id", id) << Attribute("value", row.caption)
            << " inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\""
            << Attribute("maxlength", std::to_string(FieldLength));
        if (const std::string_view hint = EnterKeyHint(row.control); !hint.empty())
            out << Attribute("enterkeyhint", hint);
        out << LoanAttributes(row) << ">\n";
        return;
    }
    case ControlKind::PushButton:
        if (row.control == Control::WebButton) {
            out << indent << "<a" << ClassOf(row, "button") << Attribute("id", id) << Attribute("href", row.caption)
                << ">" << Escaped(row.caption) << "</a>\n";
            return;
        }
        out << indent << "<button type=\"button\"" << ClassOf(row) << Attribute("id", id);
        if (row.control == Control::ResultButton) {
            // Enabled once the calculation has loaded.
            out << " disabled";
        }
        if (row.control == Control::ExampleResultButton) {
            // The example's button is read as the example's, with the example's answer.
            out << Attribute("aria-labelledby", GroupCaptionId(Row(*PageParent(row))) + " " + id)
                << Attribute("aria-describedby",
                             Name(Control::ExampleResult) + " " + Name(Control::ExampleMetresLabel));
        }
        out << ">" << Escaped(row.caption) << "</button>\n";
        return;
    }
}

void WriteControls(std::ostream& out, std::optional<Control> parent, const std::string& indent)
{
    for (const ControlRow& row : MainWindowControls) {
        if (PageParent(row) == parent && OnPage(row))
            WriteControl(out, row, indent);
    }
}

// Siblings that take the focus come in the order the keyboard visits them, as
// the page's focus follows the document's order.
bool FocusFollowsTabOrder()
{
    for (const ControlRow& row : MainWindowControls) {
        int last = -1;
        for (const ControlRow& child : MainWindowControls) {
            if (PageParent(child) != row.control || child.tabOrder == NoTabStop)
                continue;
            if (child.tabOrder < last)
                return false;
            last = child.tabOrder;
        }
    }
    int last = -1;
    for (const ControlRow& row : MainWindowControls) {
        if (PageParent(row) || row.tabOrder == NoTabStop)
            continue;
        if (row.tabOrder < last)
            return false;
        last = row.tabOrder;
    }
    return true;
}

std::string MenuItemAttributes(const MenuRow& row)
{
    std::string out = " type=\"button\" role=\"menuitem\"" +
                      Attribute("class", "menuitem " + ClassName(CodeName(row.item))) + Attribute("id", row.designName);
    if (row.language) {
        out += Attribute("data-language", std::to_string(static_cast<int>(*row.language)));
        out += Attribute("lang", LanguageTag(*row.language));
    }
    return out;
}

// The menu bar, as the WAI-ARIA menubar pattern has it. A page is closed by its
// browser: the Exit command has no item on the page.
void WriteMenu(std::ostream& out, const std::string& indent)
{
    for (const MenuRow& row : MainMenu) {
        if (row.submenu || row.item == MenuItem::Exit)
            continue;
        if (row.kind == MenuItemKind::Command) {
            out << indent << "<button" << MenuItemAttributes(row) << ">" << Escaped(row.caption) << "</button>\n";
            continue;
        }
        const std::string id(row.designName);
        out << indent << "<div class=\"submenu\">\n"
            << indent << "  <button" << MenuItemAttributes(row) << " aria-haspopup=\"menu\" aria-expanded=\"false\""
            << Attribute("aria-controls", id + "Items") << ">" << EscapedWithBreaks(row.caption) << "</button>\n"
            << indent << "  <div class=\"items\" role=\"menu\"" << Attribute("id", id + "Items")
            << Attribute("aria-labelledby", id) << " hidden>\n";
        for (const MenuRow& item : MainMenu) {
            if (item.submenu != row.item)
                continue;
            if (item.kind == MenuItemKind::Separator)
                out << indent << "    <hr" << Attribute("id", item.designName) << ">\n";
            else
                out << indent << "    <button" << MenuItemAttributes(item) << " tabindex=\"-1\">"
                    << Escaped(item.caption) << "</button>\n";
        }
        out << indent << "  </div>\n" << indent << "</div>\n";
    }
}

std::string ClientSizeRule(Window window)
{
    const WindowRow& row = Row(window);
    return "#" + std::string(row.designName) + " { --client-width: " + Rem(row.clientWidth) +
           "; --client-height: " + Rem(row.clientHeight) + "; }\n";
}

// The help and about windows' controls: their design size, which the style
// sheet bounds by the screen's.
std::string DialogSizes()
{
    std::ostringstream out;
    for (const DialogControlRow& row : DialogControls) {
        out << "#" << PageId(row.control) << " { --design-width: " << Rem(row.geometry.width)
            << "; --design-height: " << Rem(row.geometry.height) << "; }\n";
    }
    return out.str();
}

// The help window: its text, filled in by the script.
std::string HelpClient(const std::string& indent)
{
    const std::string id = PageId(DialogControl::HelpText);
    return indent + "<textarea" + Attribute("class", ClassName(CodeName(DialogControl::HelpText))) +
           Attribute("id", id) + Attribute("aria-labelledby", TitleId(Window::Help)) + " spellcheck=\"false\"" +
           Attribute("maxlength", std::to_string(FieldLength)) + "></textarea>\n";
}

// The about window: the logo and the credits in the panel named after the program.
std::string AboutClient(const std::string& indent)
{
    const DialogControlRow& panel = Row(DialogControl::AboutPanel);
    const DialogControlRow& logo = Row(DialogControl::Logo);
    const std::string credits = PageId(DialogControl::CreditsText);
    std::string out = indent + "<fieldset" + Attribute("class", "groupbox " + ClassName(CodeName(panel.control))) +
                      Attribute("id", PageId(panel.control)) + ">\n";
    out += indent + "  <legend>" + Escaped(panel.designName) + "</legend>\n";
    out += indent + "  <img" + Attribute("class", ClassName(CodeName(logo.control))) +
           Attribute("id", PageId(logo.control)) + Attribute("width", std::to_string(logo.geometry.width)) +
           Attribute("height", std::to_string(logo.geometry.height)) + Attribute("alt", std::string(LogoDescription)) +
           ">\n";
    out += indent + "  <textarea" + Attribute("class", ClassName(CodeName(DialogControl::CreditsText))) +
           Attribute("id", credits) + Attribute("aria-label", panel.designName) + " rows=\"8\" spellcheck=\"false\"" +
           Attribute("maxlength", std::to_string(FieldLength)) + "></textarea>\n";
    out += indent + "</fieldset>\n";
    return out;
}

// A JavaScript string literal; the design's and the catalogue's texts hold no
// control characters.
std::string Quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// In em, which media queries take from the browser's text size. The design's
// pixels are for a mouse (or no pointer at all): a touch screen keeps
// touch-sized controls at any width.
std::string WideLayoutQuery()
{
    return "(min-width: " + Length(Row(Window::Main).clientWidth, "em") + ") and (not (pointer: coarse))";
}

// The script's names for the page's elements, where each caption write of a
// language command lands (null: nowhere on the page), keyed as the write is,
// the one text the page needs before its module has loaded, and when the
// page is laid out as the design's window.
std::string PageNames()
{
    std::ostringstream ids;
    for (const WindowRow& row : Windows) {
        ids << "  " << CodeName(row.window) << ": " << Quoted(row.designName) << ",\n";
        ids << "  " << CodeName(row.window) << "Title: " << Quoted(TitleId(row.window)) << ",\n";
    }
    ids << "  menuBar: " << Quoted(MenuBarDesignName) << ",\n";
    for (const MenuRow& row : MainMenu) {
        if (row.item != MenuItem::LanguageCommand && row.item != MenuItem::Exit)
            ids << "  " << CodeName(row.item) << ": " << Quoted(row.designName) << ",\n";
    }
    for (const ControlRow& row : MainWindowControls) {
        if (!OnPage(row))
            continue;
        ids << "  " << CodeName(row.control) << ": " << Quoted(row.designName) << ",\n";
        if (row.kind == ControlKind::GroupBox)
            ids << "  " << CodeName(row.control) << "Caption: " << Quoted(GroupCaptionId(row)) << ",\n";
    }
    for (const DialogControlRow& row : DialogControls)
        ids << "  " << CodeName(row.control) << ": " << Quoted(PageId(row.control)) << ",\n";

    std::ostringstream languages;
    for (const MenuRow& row : MainMenu) {
        if (row.language)
            languages << "  " << Quoted(row.designName) << ",\n";
    }

    std::ostringstream loadFailed;
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        loadFailed << "  " << Quoted(PageTextsOf(static_cast<Language>(index)).LoadFailed) << ",\n";
    }

    std::ostringstream targets;
    for (std::size_t index = 0; index < CaptionSlotCount; ++index) {
        const CaptionSlot slot = static_cast<CaptionSlot>(index);
        std::string target = "null";
        for (const WindowRow& row : Windows) {
            if (row.titleSlot == slot)
                target = Quoted(TitleId(row.window));
        }
        for (const MenuRow& row : MainMenu) {
            if (row.captionSlot == slot && row.item != MenuItem::Exit)
                target = Quoted(row.designName);
        }
        for (const ControlRow& row : MainWindowControls) {
            if (row.captionSlot == slot)
                target = Quoted(row.kind == ControlKind::GroupBox ? GroupCaptionId(row) : row.designName);
        }
        targets << "  " << DesignName(slot) << ": " << target << ",\n";
    }
    return "\"use strict\";\n"
           "// Generated by page_generator from the design table: do not edit.\n"
           "// The page's elements by their code names; the ids are the design names.\n"
           "const pageIds = Object.freeze({\n" +
           ids.str() +
           "});\n"
           "// The language commands, in the order of their languages.\n"
           "const languageCommandIds = Object.freeze([\n" +
           languages.str() +
           "]);\n"
           "// What the page says, in each language, when the calculation did not load:\n"
           "// without the module it has no other texts.\n"
           "const loadFailedTexts = Object.freeze([\n" +
           loadFailed.str() +
           "]);\n"
           "// Where each caption write of a language command lands, by the write's\n"
           "// key; null where the page has no such element (a page is closed by its\n"
           "// browser and has no Exit command).\n"
           "const captionTargets = Object.freeze({\n" +
           targets.str() +
           "});\n"
           "// When the page draws the design's window at its size, as the style sheet's\n"
           "// media query has it.\n"
           "const wideLayoutQuery = " +
           Quoted(WideLayoutQuery()) + ";\n";
}

// Left, top, width and height of the design table; a label's measured size is
// left to its text.
std::string DesignLayout()
{
    std::ostringstream out;
    for (const ControlRow& row : MainWindowControls) {
        if (!OnPage(row))
            continue;
        const Rect rect = PageGeometry(row);
        out << "  #" << row.designName << " { left: " << Rem(rect.left) << "; top: " << Rem(rect.top);
        if (row.kind != ControlKind::Label)
            out << "; width: " << Rem(rect.width) << "; height: " << Rem(rect.height);
        out << "; }\n";
    }
    return out.str();
}

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    if (!in || text.empty()) {
        std::cerr << "cannot read " << path << "\n";
        return false;
    }
    return true;
}

// The template at `path` with every ${TOKEN} filled in.
bool FillTemplate(const std::string& path, const std::map<std::string, std::string>& values, std::string& out)
{
    std::string templ;
    if (!ReadFile(path, templ))
        return false;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = templ.find("${", at);
        if (open == std::string::npos) {
            out += templ.substr(at);
            return true;
        }
        const std::size_t close = templ.find('}', open);
        const auto value =
            close == std::string::npos ? values.end() : values.find(templ.substr(open + 2, close - open - 2));
        if (value == values.end()) {
            std::cerr << path << ": unknown token at offset " << open << "\n";
            return false;
        }
        out += templ.substr(at, open - at);
        out += value->second;
        at = close + 1;
    }
}

bool Write(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: page_generator INDEX_TEMPLATE STYLE_TEMPLATE OUTPUT_DIR\n";
        return 2;
    }
    if (!FocusFollowsTabOrder()) {
        std::cerr << "the design's tab order differs from the page's document order\n";
        return 1;
    }
    const PageTexts& texts = PageTextsOf(DesignLanguage);
    std::ostringstream menu;
    WriteMenu(menu, "      ");
    std::ostringstream client;
    WriteControls(client, {}, "      ");

    const std::map<std::string, std::string> page = {
        {"LANG", std::string(LanguageTag(DesignLanguage))},
        {"MAIN_TITLE", Escaped(TitleOf(Window::Main))},
        {"HELP_TITLE", Escaped(TitleOf(Window::Help))},
        {"ABOUT_TITLE", Escaped(TitleOf(Window::About))},
        {"MAIN_WINDOW", Name(Window::Main)},
        {"HELP_WINDOW", Name(Window::Help)},
        {"ABOUT_WINDOW", Name(Window::About)},
        {"MAIN_TITLE_ID", TitleId(Window::Main)},
        {"HELP_TITLE_ID", TitleId(Window::Help)},
        {"ABOUT_TITLE_ID", TitleId(Window::About)},
        {"MENU_BAR_ID", std::string(MenuBarDesignName)},
        {"HELP_CLIENT", HelpClient("  ")},
        {"ABOUT_CLIENT", AboutClient("  ")},
        {"MENU_BAR_LABEL", Escaped(texts.MenuBar)},
        {"MENU_BAR", menu.str()},
        {"MAIN_CLIENT", client.str()},
        {"CLOSE", Escaped(texts.Close)},
        {"UPDATE_READY", Escaped(texts.UpdateReady)},
        {"RELOAD", Escaped(texts.Reload)},
    };
    const std::map<std::string, std::string> style = {
        {"WIDE", WideLayoutQuery()},
        {"WINDOW_SIZES",
         ClientSizeRule(Window::Main) + ClientSizeRule(Window::Help) + ClientSizeRule(Window::About) + DialogSizes()},
        {"DESIGN_LAYOUT", DesignLayout()},
    };
    const std::string outputDir = argv[3];
    std::string html;
    std::string css;
    if (!FillTemplate(argv[1], page, html) || !FillTemplate(argv[2], style, css))
        return 1;
    return Write(outputDir + "/index.html", html) && Write(outputDir + "/brixo.css", css) &&
                   Write(outputDir + "/page_names.js", PageNames())
               ? 0
               : 1;
}
