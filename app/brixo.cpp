#include "brixo.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <optional>

#include "app/application_title.h"
#include "app/create_form.h"
#include "app/design_look.h"
#include "app/desktop_launcher.h"
#include "app/graphical_display.h"
#include "app/report_error.h"
#include "app/session_end.h"
#include "brixo/config.h"
#include "resources/embedded.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/accessible_texts.h"
#include "ui/handler_failures.h"
#include "ui/memo.h"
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

// Assistive technology announces the help text and the credits by the
// captions of the commands that open them.
void NameTextsByTheirCommands()
{
    LendCaption(Form1->SobreBrixo1, Form2->Memo1, AccessibleText::Name);
    LendCaption(Form1->Acercade1, Form3->Memo1, AccessibleText::Name);
}

}  // namespace

void DestroyForms()
{
    delete std::exchange(Form3, nullptr);
    delete std::exchange(Form2, nullptr);
    delete std::exchange(Form1, nullptr);
}

void SetUpApplication(QApplication& application)
{
    SetApplicationTitle(ApplicationTitleOf(QCoreApplication::applicationFilePath()));
    QGuiApplication::setDesktopFileName(FromUtf8(ApplicationId));
    QApplication::setWindowIcon(WindowIcon());
    UseDesignLook(application);
    QApplication::setQuitOnLastWindowClosed(false);
    SetFailureReporter(ReportError);
    EndLoopOnSessionEnd(application);
}

int Brixo(int argc, char** argv)
{
    // The program reads no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    const char* program = argc > 0 && argv[0] ? argv[0] : "brixo";
    if (!GraphicalDisplayNamed()) {
        ReportNoGraphicalDisplay(program);
        return 1;
    }
    std::optional<NoDisplayExit> noDisplayExit(std::in_place, program);
    QApplication application(qtArgc, argv);
    noDisplayExit.reset();
    SetUpApplication(application);

    if (!CreateForm(Form1, DesktopLauncher()) || !CreateForm(Form2) || !CreateForm(Form3)) {
        DestroyForms();
        return 1;
    }
    NameTextsByTheirCommands();
    QObject::connect(Form1, &TForm1::Closed, &application, &QCoreApplication::quit, Qt::QueuedConnection);
    Form1->show();
    const int exitCode = QApplication::exec();
    DestroyForms();
    return exitCode;
}

}  // namespace brixo
