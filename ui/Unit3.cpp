#include "Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TForm(QSize(100, 100), parent)
{
    setObjectName(QStringLiteral("Form3"));
}
