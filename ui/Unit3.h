#pragma once
#include "form.h"

class TForm3 : public TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

// Set by start-up as soon as the window object exists; lives until the end.
extern TForm3* Form3;
