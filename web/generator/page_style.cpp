/*
 * Turns the design tables into CSS text: custom properties holding the sizes of windows and dialog
 * controls, and absolute numbers for placing the main window's controls, each rule keyed by an
 * element id.
 */
#include "page_style.h"

#include <sstream>

#include "page_layout.h"
#include "page_names.h"

namespace brixo::generator {

using namespace brixo::design;

namespace {

std::string ClientSizeRule(const WindowRow& row)
{
    return "#" + std::string(row.designName) + " { --client-width: " + Rem(row.clientWidth) +
           "; --client-height: " + Rem(row.clientHeight) + "; }\n";
}

}  // namespace

// The help and about windows' controls come with their design size, which the
// style sheet bounds by the screen's.
std::string WindowSizes()
{
    std::ostringstream out;
    for (const WindowRow& row : Windows)
        out << ClientSizeRule(row);
    for (const DialogControlRow& row : DialogControls) {
        // The id comes from PageId, not from the bare design name, which two dialogs may share;
        // one rule would then size both controls.
        out << "#" << PageId(row.control) << " { --design-width: " << Rem(row.geometry.width)
            << "; --design-height: " << Rem(row.geometry.height) << "; }\n";
    }
    return out.str();
}

std::string DesignLayout()
{
    std::ostringstream out;
    // Controls without an element on the page are skipped, so no rule is left without a target.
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

}  // namespace brixo::generator
