#pragma once
// The about window: the publisher's logo and the credits in one group box.
#include "ui/fixed_size_window.h"

namespace brixo {

class GroupBox;
class TextArea;
class Picture;

class AboutWindow : public FixedSizeWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    GroupBox* aboutPanel;
    Picture* logo;
    TextArea* creditsText;
};

}  // namespace brixo
