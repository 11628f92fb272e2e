#pragma once
// What a window of fixed size tells the window manager, and how it learns that
// its window was destroyed from outside (`xdotool windowclose`, a killer tool).
#include <QByteArray>

class QWidget;

// Before the window's first mapping: marks it a utility window. Openbox offers
// fullscreen to every normal or dialog window whatever its size hints, and a
// window of fixed size must not be stretched over the screen; to a utility
// window it offers neither fullscreen nor, at a fixed size, maximise. Does
// nothing on platforms other than X11.
void MarkAsUtilityWindow(QWidget& window);

// Whether a native event (as QWidget::nativeEvent receives it) tells that the
// window's own X window has been destroyed.
bool IsDestructionOf(const QByteArray& eventType, const void* message, const QWidget& window);
