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

// The frame the window manager will draw around the window, asked for before
// its first showing (_NET_REQUEST_FRAME_EXTENTS); none without a window manager
// that offers the request, or that does not answer within a fifth of a second.
std::optional<QMargins> RequestFrameExtents(const QWidget& window);

// Whether a native event (as QWidget::nativeEvent receives it) tells that the
// window manager has published or changed a frame.
bool IsFrameExtentsChange(const QByteArray& eventType, const void* message);

}  // namespace brixo
