/*
 * Replaces a window's _NET_WM_NAME with a zero-length UTF-8 string over Qt's own X11 connection.
 * On other platforms it does nothing.
 */
#include "empty_window_title.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 asks the server to create the atom if it does not exist yet; a failed request gives
    // XCB_ATOM_NONE.
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

void KeepNativeTitleEmpty(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return;
    xcb_connection_t* connection = x11->connection();
    // winId() creates the native window if there is none yet, so this works before the first show.
    const auto native = xcb_window_t(window.winId());
    const xcb_atom_t name = Atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    // Qt has written the empty title to WM_NAME already; only this one holds the name.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, name, utf8, 8, 0, nullptr);
    // xcb buffers requests; the flush sends the change now.
    xcb_flush(connection);
}
