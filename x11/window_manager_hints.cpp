/*
 * Sets a window's type for the window manager and recognises the event that reports a native
 * window's destruction; both work on the window's X11 id.
 */
#include "x11/window_manager_hints.h"

#include <QWidget>

#include <xcb/xcb.h>

#include "x11/x11_connection.h"

namespace brixo {

void MarkAsUtilityWindow(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const xcb_atom_t type = InternAtom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t utility = InternAtom(connection, "_NET_WM_WINDOW_TYPE_UTILITY");
    if (type == XCB_ATOM_NONE || utility == XCB_ATOM_NONE)
        return;
    // The property is a list of atoms; replacing it leaves utility as the single entry.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), type, XCB_ATOM_ATOM, 32, 1,
                        &utility);
    xcb_flush(connection);
}

bool IsDestructionOf(const QByteArray& eventType, const void* message, const QWidget& window)
{
    // Without a native window there is no id to compare, and winId() would create one.
    if (eventType != "xcb_generic_event_t" || !window.testAttribute(Qt::WA_WState_Created))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    return (event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
           reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == xcb_window_t(window.winId());
}

}  // namespace brixo
