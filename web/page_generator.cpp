// Writes the page's static HTML and its style sheet from the windows' design
// table, so that the page's first paint needs no WebAssembly and nothing of the
// design is copied into web/page/ by hand. Run by node at build time:
//   page_generator INDEX_TEMPLATE STYLE_TEMPLATE OUTPUT_DIR
// The templates hold the page's own markup and look with ${TOKENS} where the
// design goes; an unknown token fails the build.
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

std::string TitleOf(Window window)
{
    return ComposedTitle(Row(window).titleText, PublisherSiteHost);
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

std::string FillClass(Fill fill)
{
    switch (fill) {
    case Fill::Yellow: return Attribute("class", "yellow");
    case Fill::Green: return Attribute("class", "green");
    default: return "";
    }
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
        out << indent << "<fieldset class=\"groupbox\"" << Attribute("id", id) << ">\n"
            << indent << "  <legend" << Attribute("id", id + "Caption") << ">" << Escaped(row.caption) << "</legend>\n";
        WriteControls(out, row.control, indent + "  ");
        out << indent << "</fieldset>\n";
        return;
    case ControlKind::Label:
        if (const std::optional<Control> field = FieldNamedBy(row.control)) {
            out << indent << "<label" << Attribute("id", id) << Attribute("for", Name(*field)) << ">"
                << Escaped(row.caption) << "</label>\n";
        } else {
            out << indent << "<span" << FillClass(row.fill) << Attribute("id", id) << ">" << Escaped(row.caption)
                << "</span>\n";
        }
        return;
    case ControlKind::EditField: {
        out << indent << "<input" << FillClass(row.fill) << Attribute("id", id) << Attribute("value", row.caption)
            << " inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\"";
        if (const std::string_view hint = EnterKeyHint(row.control); !hint.empty())
            out << Attribute("enterkeyhint", hint);
        out << LoanAttributes(row) << ">\n";
        return;
    }
    case ControlKind::PushButton:
        if (row.control == Control::WebButton) {
            out << indent << "<a class=\"button\"" << Attribute("id", id) << Attribute("href", row.caption) << ">"
                << Escaped(row.caption) << "</a>\n";
            return;
        }
        out << indent << "<button type=\"button\"" << Attribute("id", id);
        if (row.control == Control::ResultButton) {
            // Enabled once the calculation has loaded.
            out << " disabled";
        }
        if (row.control == Control::ExampleResultButton) {
            // The example's button is read as the example's, with the example's answer.
            const std::string panel = Name(*PageParent(row));
            out << Attribute("aria-labelledby", panel + "Caption " + id)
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
    std::string out = " type=\"button\" role=\"menuitem\" class=\"menuitem\"" + Attribute("id", row.designName);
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

std::string ClientSizeRule(Window window, std::string_view selector)
{
    const WindowRow& row = Row(window);
    return std::string(selector) + " { --client-width: " + Rem(row.clientWidth) +
           "; --client-height: " + Rem(row.clientHeight) + "; }\n";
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
        {"MENU_BAR_LABEL", Escaped(texts.MenuBar)},
        {"MENU_BAR", menu.str()},
        {"MAIN_CLIENT", client.str()},
        {"CLOSE", Escaped(texts.Close)},
        {"UPDATE_READY", Escaped(texts.UpdateReady)},
        {"RELOAD", Escaped(texts.Reload)},
    };
    const std::map<std::string, std::string> style = {
        // In em, which media queries take from the browser's text size.
        {"WIDE", "(min-width: " + Length(Row(Window::Main).clientWidth, "em") + ")"},
        {"WINDOW_SIZES", ClientSizeRule(Window::Main, "#Form1") + ClientSizeRule(Window::Help, "#Form2") +
                             ClientSizeRule(Window::About, "#Form3")},
        {"DESIGN_LAYOUT", DesignLayout()},
    };
    const std::string outputDir = argv[3];
    std::string html;
    std::string css;
    if (!FillTemplate(argv[1], page, html) || !FillTemplate(argv[2], style, css))
        return 1;
    return Write(outputDir + "/index.html", html) && Write(outputDir + "/brixo.css", css) ? 0 : 1;
}
