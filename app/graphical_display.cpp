#include "app/graphical_display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QtGlobal>

namespace brixo {

namespace {

bool Named(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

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
    std::_Exit(1);
}

}  // namespace

bool GraphicalDisplayNamed()
{
    return Named("QT_QPA_PLATFORM") || Named("DISPLAY") || Named("WAYLAND_DISPLAY");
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
