// What start-up is measured against: a bare Qt Widgets window of the main
// window's size (its client area and menu bar), built with the same flags,
// shown at once. Its title begins as the main window's, so that
// startup_to_window.sh finds it the same way.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("BRIXO bare window"));
    window.setFixedSize(857, 189);
    window.show();
    return QApplication::exec();
}
