#pragma once
// The about window: the publisher's logo and the credits in one group box.
#include "form.h"

class TGroupBox;
class TMemo;
class TImage;

class TForm3 : public TForm {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    TGroupBox* Brixo;
    TImage* Image1;
    TMemo* Memo1;
};

// Set by start-up as soon as the window object exists; lives until the end.
extern TForm3* Form3;
