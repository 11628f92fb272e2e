#pragma once
// Start-up without a graphical display. Qt would print a hint about
// reinstalling and abort; the program says what is wrong instead and ends
// with the start-up failure status. QT_QPA_PLATFORM keeps its meaning, so the
// offscreen platform still starts without a display.
namespace brixo {

// False when nothing names a display: no QT_QPA_PLATFORM, DISPLAY or WAYLAND_DISPLAY.
bool GraphicalDisplayNamed();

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
