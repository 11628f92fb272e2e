#pragma once
// The X server connection of Qt's X11 back end, for the few window properties
// Qt does not handle as the windows need. The connection stays opaque and atoms
// are plain numbers here, so no user of this folder needs the XCB headers.
#include <cstdint>

struct xcb_connection_t;

namespace brixo {

// Null on platforms other than X11.
xcb_connection_t* X11Connection();

// Zero (XCB_ATOM_NONE) when the server gives no answer.
std::uint32_t InternAtom(xcb_connection_t* connection, const char* name);

}  // namespace brixo
