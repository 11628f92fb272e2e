// Shows the help and about windows side by side for a look under a real X
// server, and saves each window's picture into the directory given. Not a test:
//   xvfb-run -s "-screen 0 1024x768x24" help_about_screenshot /tmp/shots
#include <QApplication>
#include <QDir>
#include <QTimer>

#include "app/design_look.h"
#include "ui/about_window.h"
#include "ui/help_window.h"

using namespace brixo;

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    UseDesignLook(application);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    HelpWindow help;
    AboutWindow about;
    help.show();
    about.show();
    about.move(help.frameGeometry().right() + 20, about.y());
    QTimer::singleShot(500, &application, [&] {
        help.grab().save(out.filePath(QStringLiteral("help.png")));
        about.grab().save(out.filePath(QStringLiteral("about.png")));
        application.quit();
    });
    return application.exec();
}
