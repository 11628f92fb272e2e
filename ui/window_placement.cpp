#include "ui/window_placement.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "x11/frame_extents.h"

namespace brixo {

namespace {

// Centred on [start, start + span), then within [low, high); longer than the
// room, at its far end.
int Place(int length, int start, int span, int low, int high)
{
    if (length > high - low)
        return high - length;
    return std::clamp(start + (span - length) / 2, low, high - length);
}

// The logical coordinate Qt takes to a device coordinate no less than `device`:
// at a fractional scale a rounded one can fall a pixel short, off the screen.
int Logical(int device, qreal ratio)
{
    const int logical = qRound(device / ratio);
    return qRound(logical * ratio) < device ? logical + 1 : logical;
}

const QScreen* ScreenOf(const QWidget& window)
{
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

QPoint FramePlacement(QSize outer, const QRect& over, const QRect& area)
{
    const int left = Place(outer.width(), over.left(), over.width(), area.left(), area.left() + area.width());
    // The title bar is at the top: a frame taller than the area starts at its top.
    const int top = outer.height() > area.height()
                        ? area.top()
                        : Place(outer.height(), over.top(), over.height(), area.top(), area.top() + area.height());
    return QPoint(left, top);
}

QRect DeviceFrame(const QWidget& window, const QMargins& frame)
{
    const QScreen* screen = ScreenOf(window);
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = window.devicePixelRatioF();
    const QRect inner = window.geometry();
    return QRect(qRound((inner.left() - origin.x()) * ratio) - frame.left(),
                 qRound((inner.top() - origin.y()) * ratio) - frame.top(),
                 qRound(inner.width() * ratio) + frame.left() + frame.right(),
                 qRound(inner.height() * ratio) + frame.top() + frame.bottom());
}

void PlaceCentred(QWidget& window, QSize inner, const QMargins& frame, const QRect& over)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return;
    const qreal ratio = window.devicePixelRatioF();
    const QPoint origin = screen->geometry().topLeft();
    const QRect available = screen->availableGeometry();
    const QRect area(qRound((available.left() - origin.x()) * ratio), qRound((available.top() - origin.y()) * ratio),
                     qRound(available.width() * ratio), qRound(available.height() * ratio));
    const QSize outer(qRound(inner.width() * ratio) + frame.left() + frame.right(),
                      qRound(inner.height() * ratio) + frame.top() + frame.bottom());
    const QPoint corner = FramePlacement(outer, over.isEmpty() ? area : over, area);
    // Placed by its inner corner: Qt may not know the frame yet.
    const QPoint inside = corner + QPoint(frame.left(), frame.top());
    window.setGeometry(QRect(origin + QPoint(Logical(inside.x(), ratio), Logical(inside.y(), ratio)), inner));
}

QMargins FrameAwait::Shown(const QWidget& window, const QMargins& assumed)
{
    const std::optional<QMargins> published = FrameExtents(&window);
    awaiting_ = !published;
    return published.value_or(assumed);
}

std::optional<QMargins> FrameAwait::Published(const QWidget& window, const QByteArray& eventType, void* message)
{
    if (!awaiting_ || !IsFrameExtentsChange(eventType, message))
        return std::nullopt;
    const std::optional<QMargins> frame = FrameExtents(&window);
    if (frame)
        awaiting_ = false;
    return frame;
}

}  // namespace brixo
