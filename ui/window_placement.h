#pragma once
// Where a top-level window goes: its frame (the window manager's, in device
// pixels) centred on a rectangle, kept within the screen's available area (the
// work area, without panels). A frame larger than that area keeps its title
// bar and the close button at the title bar's right end on the screen.
#include <optional>

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace brixo {

// The frame's top-left corner, for a frame of the size `outer` centred on
// `over` and moved into `area`; all in one system of device pixels.
QPoint FramePlacement(QSize outer, const QRect& over, const QRect& area);

// The window's frame in device pixels, from its screen's top-left corner; the
// frame's sides from `frame`.
QRect DeviceFrame(const QWidget& window, const QMargins& frame);

// Places the window, whose client size is `inner` (logical pixels) and frame
// `frame`, centred on `over` (device pixels from the screen's top-left corner,
// as DeviceFrame gives), or on the available area when `over` is empty.
void PlaceCentred(QWidget& window, QSize inner, const QMargins& frame, const QRect& over = QRect());

// A window manager adds its frame after a window's first showing: a window is
// placed when shown, by the frame published or an assumed one, and placed
// again when the frame it awaited is published.
class FrameAwait {
public:
    // At the showing: the frame to place by now.
    QMargins Shown(const QWidget& window, const QMargins& assumed);
    // A native event of the window: the frame to place by again, once published.
    std::optional<QMargins> Published(const QWidget& window, const QByteArray& eventType, void* message);

private:
    bool awaiting_ = false;
};

}  // namespace brixo
