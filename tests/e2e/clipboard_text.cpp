// The X clipboard for the end-to-end tests:
//   clipboard_text            prints the clipboard's text: how a test reads a
//                             field that the user copied;
//   clipboard_text --own FILE offers FILE's text as the clipboard until it is
//                             ended: what a user copied elsewhere.
#include <cstdio>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--own") {
        QFile file(QString::fromLocal8Bit(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "clipboard_text: cannot read %s\n", argv[2]);
            return 2;
        }
        QGuiApplication::clipboard()->setText(QString::fromUtf8(file.readAll()));
        return QGuiApplication::exec();
    }
    // The clipboard answers through the event loop.
    QTimer::singleShot(200, &application, [] {
        QTextStream(stdout) << QGuiApplication::clipboard()->text() << '\n';
        QCoreApplication::quit();
    });
    return QGuiApplication::exec();
}
