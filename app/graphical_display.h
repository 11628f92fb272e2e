#pragma once
// Start-up without a graphical display. Qt would print a hint about
// reinstalling and abort; the program says what is wrong instead and ends
// with the start-up failure status. QT_QPA_PLATFORM keeps its meaning, so the
// offscreen platform still starts without a display.
namespace brixo {

// False when nothing names a display: no QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY.
bool GraphicalDisplayNamed();

// The variables that choose Qt's platform, as the process has them (null when unset).
struct DisplayVariables {
    const char* platform;  // QT_QPA_PLATFORM
    const char* display;   // DISPLAY
};

// The windows need what only X11 gives: placement centred by the frame, and no
// maximise. A Wayland session runs X11 programs through XWayland, which names
// DISPLAY: there the program asks Qt for X11 ("xcb"). Null leaves Qt's own
// choice: the user chose a platform, or there is no X (native Wayland).
const char* PreferredPlatform(const DisplayVariables& variables);

// Sets QT_QPA_PLATFORM to the preferred platform, if there is one, before Qt starts.
void PreferX11WhereThereIsX();

// Writes "<program>: no graphical display is available" and the hint on standard error.
void ReportNoGraphicalDisplay(const char* program);

// While it lives, Qt's fatal failure to open its platform (a display that is
// named but cannot be reached) is reported as above and ends the process with
// status 1 instead of an abort.
class NoDisplayExit {
public:
    explicit NoDisplayExit(const char* program);
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

}  // namespace brixo
