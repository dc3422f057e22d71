/*
 * Sends window-manager hints to the X server over Qt's own connection. Both public functions first
 * ask for that connection and return when there is none; built without OSTREL_HAVE_XCB, they have
 * empty bodies. Each looks up the atoms it needs by name, waiting for the server's reply, and ends
 * with a flush so that its requests leave the client's buffer at once.
 */
#include "X11WindowHints.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef OSTREL_HAVE_XCB
#include <QByteArray>
#include <memory>
#include <xcb/xcb.h>

namespace {

// EWMH: all desktops, and the source indication of a pager.
constexpr quint32 allDesktops = 0xFFFFFFFF;
constexpr quint32 sourcePager = 2;

xcb_connection_t *x11Connection()
{
    // The interface is null when Qt runs on another platform, such as Wayland.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 makes the server create the atom if the name is new to it. A failed request has no
    // reply and yields XCB_ATOM_NONE.
    const auto cookie = xcb_intern_atom(connection, 0, quint16(qstrlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace
#endif

namespace X11WindowHints {

void setOnAllWorkspaces([[maybe_unused]] QWindow &window)
{
#ifdef OSTREL_HAVE_XCB
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    // Asking for the id creates the native window if there is none yet, so the properties can be
    // set before it is mapped.
    const auto id = xcb_window_t(window.winId());
    const xcb_atom_t desktop = atom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    const xcb_atom_t sticky = atom(connection, "_NET_WM_STATE_STICKY");
    // Qt adds its own states (above, full screen) to this list when it maps the window.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, desktop, XCB_ATOM_CARDINAL, 32, 1,
                        &allDesktops);
    // Appended, so states already in the list stay; the desktop above is a single value and is
    // replaced.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &sticky);
    xcb_flush(connection);
#endif
}

void requestActivation([[maybe_unused]] QWindow &window)
{
#ifdef OSTREL_HAVE_XCB
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return;
    const auto id = xcb_window_t(window.winId());
    // Fetched just for the root window of the window's screen, where the message below has to be
    // sent.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &free);
    if (!geometry)
        return;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = sourcePager;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
#endif
}

} // namespace X11WindowHints
