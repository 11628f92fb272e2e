#pragma once
// What a modal window of fixed size tells the window manager, and how a window
// learns that it was destroyed from outside (`xdotool windowclose`, a killer tool).
#include <QByteArray>

class QWidget;

namespace brixo {

// Before the window's first mapping: marks it a utility window. Openbox offers
// fullscreen to every normal or dialog window whatever its size hints; to a
// utility window it offers neither fullscreen nor, at a fixed size, maximise.
// Desktops leave utility windows out of the taskbar and the window switchers,
// so only a window shown over the main window may be one: the main window
// stays normal and leaves fullscreen by itself. Does nothing on platforms
// other than X11.
void MarkAsUtilityWindow(QWidget& window);

// Whether a native event (as QWidget::nativeEvent receives it) tells that the
// window's own X window has been destroyed.
bool IsDestructionOf(const QByteArray& eventType, const void* message, const QWidget& window);

}  // namespace brixo
