/*
 * Tells a withdrawal by another program from iconifying and from the window's own hiding, by
 * following X events in order. A map event arms the watch; the next unmap event disarms it and
 * reads WM_STATE from the server. Iconic ends the matter, Normal leaves it open until WM_STATE
 * changes, and a missing or Withdrawn state counts at once if Qt still holds the window visible.
 * Hidden() has to run before the window's own unmap event is handled.
 */
#include "x11/withdrawal_watch.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include <QWidget>

#include <xcb/xcb.h>

#include "x11/x11_connection.h"

namespace brixo {

namespace {

enum class WmState {
    None,
    Withdrawn,
    Normal,
    Iconic
};

xcb_atom_t WmStateAtom(xcb_connection_t* connection)
{
    static const xcb_atom_t atom = InternAtom(connection, "WM_STATE");
    return atom;
}

WmState ReadWmState(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t atom = WmStateAtom(connection);
    const auto cookie = xcb_get_property(connection, 0, window, atom, atom, 0, 2);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    // A window without the property yields a reply of format 0 and no bytes, so it ends here as
    // None.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < int(sizeof(uint32_t)))
        return WmState::None;
    switch (*static_cast<const uint32_t*>(xcb_get_property_value(reply.get()))) {
    case 1: return WmState::Normal;
    case 3: return WmState::Iconic;
    default: return WmState::Withdrawn;
    }
}

}  // namespace

bool WithdrawalWatch::IsWithdrawal(const QByteArray& eventType, const void* message, const QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    // winId() would create a native window where none exists yet, hence the test for a created one
    // first.
    if (eventType != "xcb_generic_event_t" || !connection || !window.testAttribute(Qt::WA_WState_Created))
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto own = xcb_window_t(window.winId());
    // Events sent by a client carry the top bit (unmap 18 arrives as 146) and fall to default.
    switch (event->response_type) {
    case XCB_MAP_NOTIFY:
        if (reinterpret_cast<const xcb_map_notify_event_t*>(event)->window == own) {
            mapped_ = true;
            unmappedNormal_ = false;
        }
        return false;
    case XCB_UNMAP_NOTIFY: {
        if (reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window != own || !mapped_)
            return false;
        mapped_ = false;
        const WmState state = ReadWmState(connection, own);
        unmappedNormal_ = state == WmState::Normal;
        return state != WmState::Iconic && !unmappedNormal_ && window.isVisible();
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (!unmappedNormal_ || change->window != own || change->atom != WmStateAtom(connection))
            return false;
        const WmState state = ReadWmState(connection, own);
        // Rewritten as Normal: still undecided, so the flag stays set for the next change.
        if (state == WmState::Normal)
            return false;
        unmappedNormal_ = false;
        return state != WmState::Iconic && window.isVisible();
    }
    default: return false;
    }
}

void WithdrawalWatch::Hidden()
{
    mapped_ = false;
    unmappedNormal_ = false;
}

}  // namespace brixo
