#include <QApplication>
#include <QLabel>

#include "ui/design_look.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    UseDesignLook(application);
    QLabel placeholder(QStringLiteral("Brixo"));
    placeholder.show();
    return application.exec();
}
