#pragma once
// The frame a window manager draws around a top-level window, as it publishes
// it on X11 (_NET_FRAME_EXTENTS), in device pixels. Other platforms and window
// managers that publish nothing give no answer.
#include <optional>

#include <QByteArray>
#include <QMargins>

class QWidget;

namespace brixo {

std::optional<QMargins> FrameExtents(const QWidget* window);

// Whether a native event (as QWidget::nativeEvent receives it) tells that the
// window manager has published or changed a frame.
bool IsFrameExtentsChange(const QByteArray& eventType, const void* message);

}  // namespace brixo
