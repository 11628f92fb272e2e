#include "page_layout.h"

#include <cstdio>

namespace brixo::generator {

using namespace brixo::design;

namespace {

// The root font size the design's pixels are expressed against: the browser's
// default, so that its text size setting scales the whole window.
constexpr double PixelsPerRem = 16.0;

std::string Length(int pixels, const char* unit)
{
    if (pixels == 0)
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%g%s", pixels / PixelsPerRem, unit);
    return text;
}

bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

}  // namespace

std::string Rem(int pixels)
{
    return Length(pixels, "rem");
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

bool OnPage(const ControlRow& row)
{
    return !(row.kind == ControlKind::Label && row.caption.empty());
}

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

// In em, which media queries take from the browser's text size. The design's
// pixels are for a mouse (or no pointer at all): a touch screen keeps
// touch-sized controls at any width.
std::string WideLayoutQuery()
{
    return "(min-width: " + Length(Row(Window::Main).clientWidth, "em") + ") and (not (pointer: coarse))";
}

}  // namespace brixo::generator
