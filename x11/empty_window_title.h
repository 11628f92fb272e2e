#pragma once
// Qt's X11 back end puts the program's name into the title bar of a window
// whose title is empty. An error report of a program named ".hidden" has the
// empty title, and its title bar must show nothing.
class QWidget;

namespace brixo {

// Creates the native window if need be and gives it the empty title; does
// nothing on platforms other than X11.
void KeepNativeTitleEmpty(QWidget& window);

}  // namespace brixo
