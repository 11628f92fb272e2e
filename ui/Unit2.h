#pragma once
// The help window: one scrolling, editable help text in six languages.
#include "form.h"

class TMemo;

class TForm2 : public TForm {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    TMemo* Memo1;
};

// Set by start-up as soon as the window object exists; lives until the end.
extern TForm2* Form2;
