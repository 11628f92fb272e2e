#pragma once
// The about window: the publisher's logo and the credits in one group box. The
// credits are put in when the window is first shown, the logo decoded when
// first drawn.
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool filled_ = false;
};

}  // namespace brixo
