// Asks the window manager to add states to a window, as a pager or a window
// manager's own command asks it (an EWMH _NET_WM_STATE client message to the
// root window):
//   window_state_request WINDOW STATE [STATE]
// for instance `window_state_request 0x400007 _NET_WM_STATE_FULLSCREEN`.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace {

// Waits for the server's answer, one round trip per name. The 0 turns only-if-exists off, so a
// name the server has not seen gets a new atom; XCB_ATOM_NONE comes back only when there is no
// reply.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    // Base 0 takes 0x400007 as well as decimal. A wrong argument count leaves window at 0 and end
    // null, so the check below must test window before it reads *end.
    const unsigned long window = argc == 3 || argc == 4 ? std::strtoul(argv[1], &end, 0) : 0;
    if (window == 0 || *end != '\0') {
        std::fprintf(stderr, "usage: window_state_request WINDOW STATE [STATE]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object still has to be
    // disconnected.
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "window_state_request: no X server at DISPLAY\n");
        xcb_disconnect(connection);
        return 1;
    }
    // The message goes to the root window, so the server would not object to an unknown window
    // named inside it; asking for the geometry finds that out first.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> exists(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcb_window_t(window)), nullptr), &std::free);
    if (!exists) {
        std::fprintf(stderr, "window_state_request: no window %s\n", argv[1]);
        xcb_disconnect(connection);
        return 1;
    }
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window);
    request.type = Atom(connection, "_NET_WM_STATE");
    constexpr std::uint32_t add = 1;
    constexpr std::uint32_t fromPager = 2;
    request.data.data32[0] = add;
    request.data.data32[1] = Atom(connection, argv[2]);
    request.data.data32[2] = argc == 4 ? Atom(connection, argv[3]) : xcb_atom_t(XCB_ATOM_NONE);
    request.data.data32[3] = fromPager;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The checked form keeps an error for xcb_request_check, which waits until the server has
    // handled the request; only then may the connection close.
    const xcb_void_cookie_t sent = xcb_send_event_checked(
        connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&request));
    const std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection, sent),
                                                                           &std::free);
    xcb_disconnect(connection);
    // data32[2] is not tested, because XCB_ATOM_NONE is its normal value when one state is given.
    if (request.type == XCB_ATOM_NONE || request.data.data32[1] == XCB_ATOM_NONE || error) {
        std::fprintf(stderr, "window_state_request: the request was not sent\n");
        return 1;
    }
    return 0;
}
