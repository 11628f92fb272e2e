/*
 * Turns the design's tables into the HTML fragments that the generator's main puts into the page
 * template. The main window is written by two functions that call each other: one picks the rows
 * of a parent in table order, the other writes a row's element and, for a group box, asks for its
 * children. The menu and the dialogs are built from their own rows. Elements refer to each other
 * by id, so an id must be spelled alike wherever it is written.
 */
#include "page_markup.h"

#include <optional>
#include <sstream>
#include <string_view>

#include "escaping.h"
#include "lang/caption_catalogue.h"
#include "page_layout.h"
#include "page_names.h"

namespace brixo::generator {

using namespace brixo::design;

namespace {

// Gathers the ids of the controls that lend this field their captions, as a name or a description;
// a field without such loans gets no ARIA attribute.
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
        // A reference, so the line below appends to the list chosen; ids are parted by one blank,
        // as ARIA id lists need.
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

// The other side of the label case in LoanAttributes: the first loan of a name decides, as a
// label's for attribute holds a single id.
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
    // The kind's class comes first, then the code name's, then the fill's: a yellow group box gets
    // three classes.
    std::string classes(kindClass);
    classes += (classes.empty() ? "" : " ") + ClassName(row.codeName);
    if (row.fill == Fill::Yellow)
        classes += " yellow";
    if (row.fill == Fill::Green)
        classes += " green";
    return Attribute("class", classes);
}

// The phone keyboard's action key: on to the next field, or the calculation.
std::string_view EnterKeyHint(Control field)
{
    // An empty hint makes WriteControl leave the attribute out.
    switch (field) {
    case Control::TurnsField:
    case Control::RatioField: return "next";
    case Control::DiameterField: return "go";
    default: return "";
    }
}

// Declared ahead because a group box writes its children through it.
void WriteControls(std::ostream& out, std::optional<Control> parent, const std::string& indent);

void WriteControl(std::ostream& out, const ControlRow& row, const std::string& indent)
{
    // References elsewhere go through Name, which must give this same string for the control.
    const std::string id = std::string(row.designName);
    switch (row.kind) {
    case ControlKind::GroupBox:
        out << indent << "<fieldset" << ClassOf(row, "groupbox") << Attribute("id", id) << ">\n"
            << indent << "  <legend" << Attribute("id", GroupCaptionId(row)) << ">" << Escaped(row.caption)
            << "</legend>\n";
        // The legend has to come before the children: a fieldset takes its caption from a legend
        // that is its direct child.
        WriteControls(out, row.control, indent + "  ");
        out << indent << "</fieldset>\n";
        return;
    case ControlKind::Label:
        // A label that names no field becomes a plain span, still with its id, so that
        // descriptions can point to it.
        if (const std::optional<Control> field = FieldNamedBy(row.control)) {
            out << indent << "<label" << ClassOf(row) << Attribute("id", id) << Attribute("for", Name(*field)) << ">"
                << Escaped(row.caption) << "</label>\n";
        } else {
            out << indent << "<span" << ClassOf(row) << Attribute("id", id) << ">" << Escaped(row.caption)
                << "</span>\n";
        }
        return;
    case ControlKind::EditField: {
        // The design's caption is the field's starting value.
        out << indent << "<input" << ClassOf(row) << Attribute("id", id) << Attribute("value", row.caption)
            << " inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\""
            << Attribute("maxlength", std::to_string(FieldLength));
        if (const std::string_view hint = EnterKeyHint(row.control); !hint.empty())
            out << Attribute("enterkeyhint", hint);
        out << LoanAttributes(row) << ">\n";
        return;
    }
    case ControlKind::PushButton:
        // A link, not a button: the caption serves as both address and text, so it must be usable
        // as an href.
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
        // Its own id in the list keeps its caption in the name, after the group's. The dereference
        // relies on the button lying in a panel.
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
    // Table order becomes document order, and with it the focus order that FocusFollowsTabOrder
    // checks. An empty parent selects the controls directly in the window.
    for (const ControlRow& row : MainWindowControls) {
        if (PageParent(row) == parent && OnPage(row))
            WriteControl(out, row, indent);
    }
}

std::string MenuItemAttributes(const MenuRow& row)
{
    std::string out = " type=\"button\" role=\"menuitem\"" + Attribute("class", "menuitem " + ClassName(row.codeName)) +
                      Attribute("id", row.designName);
    if (row.language) {
        // The language's number, which captionWrites and pageTexts in the bindings cast back to a
        // Language.
        out += Attribute("data-language", std::to_string(static_cast<int>(*row.language)));
        out += Attribute("lang", LanguageTag(*row.language));
    }
    return out;
}

// A text area of a dialog, filled in by the script.
std::string TextArea(DialogControl control, std::string_view naming)
{
    // The naming text goes in unescaped, so callers pass finished attributes with their leading
    // blank, as Attribute returns them.
    return "<textarea" + Attribute("class", ClassName(Row(control).codeName)) + Attribute("id", PageId(control)) +
           std::string(naming) + " spellcheck=\"false\"" + Attribute("maxlength", std::to_string(FieldLength)) +
           "></textarea>\n";
}

}  // namespace

std::string ControlsMarkup(const std::string& indent)
{
    std::ostringstream out;
    WriteControls(out, {}, indent);
    return out.str();
}

// The menu bar, as the WAI-ARIA menubar pattern has it. A page is closed by its
// browser: the Exit command has no item on the page.
std::string MenuMarkup(const std::string& indent)
{
    std::ostringstream out;
    for (const MenuRow& row : MainMenu) {
        // Rows inside a submenu are skipped here and written by the inner loop under their owner.
        if (row.submenu || row.item == MenuItem::Exit)
            continue;
        if (row.kind == MenuItemKind::Command) {
            out << indent << "<button" << MenuItemAttributes(row) << ">" << Escaped(row.caption) << "</button>\n";
            continue;
        }
        // The list's id is the button's with Items added; aria-controls points from button to
        // list, aria-labelledby back from list to button.
        const std::string id(row.designName);
        out << indent << "<div class=\"submenu\">\n"
            << indent << "  <button" << MenuItemAttributes(row) << " aria-haspopup=\"menu\" aria-expanded=\"false\""
            << Attribute("aria-controls", id + "Items") << ">" << EscapedWithBreaks(row.caption) << "</button>\n"
            << indent << "  <div class=\"items\" role=\"menu\"" << Attribute("id", id + "Items")
            << Attribute("aria-labelledby", id) << " hidden>\n";
        for (const MenuRow& item : MainMenu) {
            // A top-level row has an empty submenu, which equals no item, so it is passed over
            // too.
            if (item.submenu != row.item)
                continue;
            // A separator gets only an id; the commands get tabindex -1, which keeps them out of
            // the Tab order while a script can still focus them.
            if (item.kind == MenuItemKind::Separator)
                out << indent << "    <hr" << Attribute("id", item.designName) << ">\n";
            else
                out << indent << "    <button" << MenuItemAttributes(item) << " tabindex=\"-1\">"
                    << Escaped(item.caption) << "</button>\n";
        }
        out << indent << "  </div>\n" << indent << "</div>\n";
    }
    return out.str();
}

// The help window: its text.
std::string HelpClient(const std::string& indent)
{
    // The same TitleId goes into the template as the help title's id, so the window's title names
    // the text.
    return indent + TextArea(DialogControl::HelpText, Attribute("aria-labelledby", TitleId(Window::Help)));
}

// The about window: the logo and the credits in the panel named after the program.
std::string AboutClient(const std::string& indent)
{
    const DialogControlRow& panel = Row(DialogControl::AboutPanel);
    const DialogControlRow& logo = Row(DialogControl::Logo);
    std::string out = indent + "<fieldset" + Attribute("class", "groupbox " + ClassName(panel.codeName)) +
                      Attribute("id", PageId(panel.control)) + ">\n";
    out += indent + "  <legend>" + Escaped(panel.designName) + "</legend>\n";
    // Width and height let the browser reserve the logo's room before the image loads.
    out += indent + "  <img" + Attribute("class", ClassName(logo.codeName)) + Attribute("id", PageId(logo.control)) +
           Attribute("width", std::to_string(logo.geometry.width)) +
           Attribute("height", std::to_string(logo.geometry.height)) + Attribute("alt", std::string(LogoDescription)) +
           ">\n";
    // The row count travels with the label in the naming argument; TextArea ends the line itself.
    out +=
        indent + "  " + TextArea(DialogControl::CreditsText, Attribute("aria-label", panel.designName) + " rows=\"8\"");
    out += indent + "</fieldset>\n";
    return out;
}

}  // namespace brixo::generator
