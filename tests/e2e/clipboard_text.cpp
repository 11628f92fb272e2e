// Prints the X clipboard's text: how the end-to-end test reads a field that the
// user copied.
#include <QClipboard>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    // The clipboard answers through the event loop.
    QTimer::singleShot(200, &application, [] {
        QTextStream(stdout) << QGuiApplication::clipboard()->text() << '\n';
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
