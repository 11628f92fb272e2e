#pragma once
// The X server connection of Qt's X11 back end, for the few window properties
// Qt does not handle as the windows need.
#include <xcb/xcb.h>

// Null on platforms other than X11.
xcb_connection_t* X11Connection();

// XCB_ATOM_NONE when the server gives no answer.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);
