#include "app/brixo.h"

#include <optional>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "app/application_title.h"
#include "app/design_look.h"
#include "app/desktop_launcher.h"
#include "app/desktop_scaling.h"
#include "app/graphical_display.h"
#include "app/report_error.h"
#include "app/session_end.h"
#include "app/windows.h"
#include "brixo/config.h"
#include "resources/embedded.h"
#include "ui/accessible_interfaces.h"
#include "ui/caret_rest.h"
#include "ui/handler_failures.h"
#include "ui/main_window.h"
#include "ui/utf8_text.h"

namespace brixo {

namespace {
QIcon WindowIcon()
{
    const auto png = resources::WindowIconPng();
    QPixmap picture;
    picture.loadFromData(png.data(), uint(png.size()), "PNG");
    return QIcon(picture);
}

}  // namespace

void SetUpApplication(QApplication& application)
{
    SetApplicationTitle(ApplicationTitleOf(QCoreApplication::applicationFilePath()));
    QGuiApplication::setDesktopFileName(FromUtf8(ApplicationId));
    QApplication::setWindowIcon(WindowIcon());
    UseDesignLook(application);
    UseAccessibleInterfaces();
    QApplication::setQuitOnLastWindowClosed(false);
    SetFailureReporter(ReportError);
    EndLoopOnSessionEnd(application);
}

int Brixo(int argc, char** argv)
{
    CatchSessionEnd();
    // The program reads no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    const char* program = argc > 0 && argv[0] ? argv[0] : "brixo";
    if (!GraphicalDisplayNamed()) {
        ReportNoGraphicalDisplay(program);
        return 1;
    }
    PreferX11WhereThereIsX();
    std::optional<NoDisplayExit> noDisplayExit(std::in_place, program);
    std::optional<DesktopScaling> oneScale(std::in_place);
    std::optional<QApplication> constructed(std::in_place, qtArgc, argv);
    // Too large for the screen at the desktop's scale: the windows are made
    // by an application at the scale that fits.
    if (const std::optional<qreal> factor = ShrinkToFitScreen()) {
        constructed.reset();
        oneScale->Shrink(*factor);
        constructed.emplace(qtArgc, argv);
    }
    QApplication& application = *constructed;
    oneScale.reset();
    noDisplayExit.reset();
    SetUpApplication(application);
    const CaretRest caretRest;
    // Ended before the windows exist: nothing to open or close.
    if (SessionEnded())
        return 0;

    LaunchAfterFirstFrame launcher(DesktopLauncher());
    Windows windows;
    if (!windows.Create(launcher)) {
        launcher.Release();
        return 1;
    }
    QObject::connect(&windows.Main(), &MainWindow::Closed, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    // Nothing is left to show or close: the program ends as at a log-off (quit()
    // would close the windows first).
    QObject::connect(
        &windows.Main(), &FixedSizeWindow::DestroyedFromOutside, &application, [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    windows.Main().show();
    const int exitCode = QApplication::exec();
    windows.Destroy();
    launcher.Release();
    return exitCode;
}

}  // namespace brixo
