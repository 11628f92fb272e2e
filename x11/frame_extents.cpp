#include "x11/frame_extents.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QWidget>

#include <xcb/xcb.h>

#include "x11/x11_connection.h"

namespace brixo {

namespace {

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

bool IsFrameExtentsChange(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* connection = X11Connection();
    return connection &&
           reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == FrameExtentsAtom(connection);
}

}  // namespace brixo
