/*
 * Asks the X server for the frame the window manager has put around a window, published as
 * _NET_FRAME_EXTENTS, and recognises the event that tells of a change to it. Both functions use
 * Qt's own xcb connection; where there is none, the first returns nothing and the second false.
 */
#include "frame_extents.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    // Asked for once and then kept, as this waits for a reply from the server. The length sent
    // leaves out the terminating zero.
    static const xcb_atom_t atom = [connection] {
        constexpr char kName[] = "_NET_FRAME_EXTENTS";
        const auto cookie = xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }();
    return atom;
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWidget* window)
{
    xcb_connection_t* connection = Connection();
    // winId() would create a native window for a widget that has none yet.
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // An unset property comes back with format 0, so "not published" stays distinct from a frame
    // of zero width.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, hence the changed order: 1, 1, 30, 2 becomes
    // QMargins(1, 30, 1, 2).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

bool IsFrameExtentsChange(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by a client with SendEvent; masked out, such an event counts
    // too.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* connection = Connection();
    // Which window the property belongs to is not compared here.
    return connection && reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == FrameExtentsAtom(connection);
}
