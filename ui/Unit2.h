#pragma once
#include "form.h"

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

// Set by start-up as soon as the window object exists; lives until the end.
extern TForm2* Form2;
