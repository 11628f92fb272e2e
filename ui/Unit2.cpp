#include "Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TForm(QSize(100, 100), parent)
{
    setObjectName(QStringLiteral("Form2"));
}
