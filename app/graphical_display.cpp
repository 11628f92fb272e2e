/*
 * Settles from the environment whether start-up can go on and which Qt platform it asks for, and
 * turns a fatal Qt message into a plain report. The platform must be chosen before QApplication is
 * constructed, and NoDisplayExit must be alive during that construction.
 */
#include "app/graphical_display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QtGlobal>

namespace brixo {

namespace {

bool Set(const char* value)
{
    // A variable set to an empty string counts as unset.
    return value && *value;
}

bool Named(const char* variable)
{
    return Set(std::getenv(variable));
}

// Only the pointer is kept, so the name must outlive the NoDisplayExit that sets it.
const char* programName = "brixo";
QtMessageHandler previousHandler = nullptr;

void ExitOnPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler)
            previousHandler(type, context, message);
        return;
    }
    ReportNoGraphicalDisplay(programName);
    std::fflush(stderr);
    // Ends at once, without static destructors or exit handlers, and before Qt can abort.
    std::_Exit(1);
}

}  // namespace

bool GraphicalDisplayNamed()
{
    return Named("QT_QPA_PLATFORM") || Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

const char* PreferredPlatform(const DisplayVariables& variables)
{
    if (Set(variables.platform) || !Set(variables.display))
        return nullptr;
    return "xcb";
}

void PreferX11WhereThereIsX()
{
    // The last argument allows overwriting, which matters when QT_QPA_PLATFORM is set but empty.
    if (const char* platform = PreferredPlatform({std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY")}))
        setenv("QT_QPA_PLATFORM", platform, 1);
}

void ReportNoGraphicalDisplay(const char* program)
{
    std::fprintf(stderr,
                 "%s: no graphical display is available (set DISPLAY or WAYLAND_DISPLAY, "
                 "or QT_QPA_PLATFORM=offscreen to run without one)\n",
                 std::strrchr(program, '/') ? std::strrchr(program, '/') + 1 : program);
}

NoDisplayExit::NoDisplayExit(const char* program)
{
    programName = program;
    previousHandler = qInstallMessageHandler(ExitOnPlatformFailure);
}

NoDisplayExit::~NoDisplayExit()
{
    qInstallMessageHandler(previousHandler);
}

}  // namespace brixo
