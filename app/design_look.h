#pragma once
// The look every window is designed for: the "Windows" style and the font
// "MS Sans Serif" at 11 pixels, in which label sizes match the design tables.
// On a scaled screen that bitmap face cannot grow, and a scalable one stands in.
#include <QFont>

class QApplication;
class QPalette;

namespace brixo {

// Registers the design font (once) and returns it; if the font file is missing
// it falls back to the nearest sans-serif at 8 points and says so on stderr. At
// a device pixel ratio other than 1 it returns Tahoma (from the same package),
// else the system sans-serif, sized to the design face's capitals and widths.
QFont DesignFont();

// The system colours of the design: the 3-D face, black window text.
QPalette DesignPalette();

// Sets the style, the palette and the design font on the application.
void UseDesignLook(QApplication& application);

}  // namespace brixo
