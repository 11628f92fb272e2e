/*
 * Reads the frame sizes a window manager publishes as a window property, and can ask for them
 * before the window is shown. RequestFrameExtents sends the request to the root window and then
 * polls through FrameExtents until the property appears or the attempts run out.
 * IsFrameExtentsChange picks the matching property events out of the native event stream, so that
 * a caller knows when to read again. Without an X11 connection there is no answer.
 */
#include "x11/frame_extents.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include "x11/x11_connection.h"

namespace brixo {

namespace {

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    // Looked up once and kept, as the event filter compares against it for every property event.
    static const xcb_atom_t atom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    return atom;
}

}  // namespace

std::optional<QMargins> FrameExtents(const QWidget* window)
{
    xcb_connection_t* connection = X11Connection();
    // The created test comes before winId(), which would otherwise create the native window as a
    // side effect of a mere query.
    if (!connection || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto cookie = xcb_get_property(connection, 0, xcb_window_t(window->winId()), atom, XCB_ATOM_CARDINAL, 0, 4);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // An unset property comes back with format 0. A set one must hold exactly four 32-bit values,
    // 16 bytes, before they are indexed below.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4 * sizeof(uint32_t))
        return std::nullopt;
    // Left, right, top, bottom.
    const auto* sides = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two swap: a property of 1, 2, 30, 4
    // becomes QMargins(1, 30, 2, 4).
    return QMargins(int(sides[0]), int(sides[2]), int(sides[1]), int(sides[3]));
}

namespace {

bool Supports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t feature)
{
    const xcb_atom_t supported = InternAtom(connection, "_NET_SUPPORTED");
    const auto cookie = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 40 bytes are 10 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

}  // namespace

std::optional<QMargins> RequestFrameExtents(const QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return std::nullopt;
    const xcb_atom_t request = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (request == XCB_ATOM_NONE || !Supports(connection, root, request))
        return std::nullopt;
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    // The event goes to the root window, so this field tells which window is meant. winId()
    // creates the native window if need be, which FrameExtents requires below.
    message.window = xcb_window_t(window.winId());
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    // Start-up has no event loop yet to wait in: the property is read until it comes.
    for (int attempt = 0; attempt < 40; ++attempt) {
        // An already published frame is returned at the first attempt, without sleeping.
        if (const std::optional<QMargins> frame = FrameExtents(&window))
            return frame;
        QThread::msleep(5);
    }
    return std::nullopt;
}

bool IsFrameExtentsChange(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client and is masked off, so both kinds match.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    xcb_connection_t* connection = X11Connection();
    return connection &&
           reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == FrameExtentsAtom(connection);
}

}  // namespace brixo
