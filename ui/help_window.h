#pragma once
// The help window: one scrolling, editable help text in six languages. Scaled
// past the screen's height (600 pixels at 1.5 leave no room on a 768-pixel
// laptop), it is cut to the room there is, so its lower edge and the scroll
// bar's arrow stay within reach; at 96 dots per inch it keeps the design's size.
// Each separator line between two sections stays on one row at every scale.
// The text is put in when the window is first shown, not at its creation.
#include "ui/fixed_size_window.h"

namespace brixo {

class TextArea;

class HelpWindow : public FixedSizeWindow {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    TextArea* helpText;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FitScreenHeight();
    void FitSeparatorsToRow();

    bool fitted_ = false;
    bool separatorsFitted_ = false;
};

}  // namespace brixo
