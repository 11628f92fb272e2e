#pragma once
// The help window: one scrolling, editable help text in six languages.
#include "ui/fixed_size_window.h"

namespace brixo {

class TextArea;

class HelpWindow : public FixedSizeWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    TextArea* helpText;
};

}  // namespace brixo
