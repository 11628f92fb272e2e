#include "x11/empty_window_title.h"

#include <QWidget>

#include <xcb/xcb.h>

#include "x11/x11_connection.h"

namespace brixo {

void KeepNativeTitleEmpty(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const auto native = xcb_window_t(window.winId());
    const xcb_atom_t name = InternAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = InternAtom(connection, "UTF8_STRING");
    if (name == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    // Qt has written the empty title to WM_NAME already; only this one holds the name.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, native, name, utf8, 8, 0, nullptr);
    xcb_flush(connection);
}

}  // namespace brixo
