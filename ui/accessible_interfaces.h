#pragma once

namespace brixo {

// What assistive technology reads of the windows where Qt's own reading is not
// what a user should hear: the main window is a frame and the other windows
// are dialogs, modal while shown modally, where Qt announces any top-level
// widget as a filler; a label is its own text, so an empty label is not shown
// and is labelled by nothing, where Qt lends it its group box's caption, and
// it names the captions that label it; a text field's viewport and a message
// box's row of buttons do not repeat the focus of what is in them; the logo is
// an image described by its accessible description.

// Installs the reading for the widgets assistive technology asks about after.
void UseAccessibleInterfaces();

}  // namespace brixo
