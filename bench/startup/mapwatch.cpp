// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Watches the X server's top-level windows map and prints, one line each, the moment that the
// event arrived (CLOCK_MONOTONIC, in nanoseconds), the window, its process (_NET_WM_PID, 0 where
// it has none) and its size:
//     map NANOSECONDS WINDOW PID WIDTH HEIGHT
// The first line, "ready", says that no map from then on is missed. Menus and tooltips, which
// bypass a window manager, are left out.

#include <xcb/xcb.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

namespace {

template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

std::int64_t now() {
    timespec moment{};
    clock_gettime(CLOCK_MONOTONIC, &moment);
    return std::int64_t{moment.tv_sec} * 1'000'000'000 + moment.tv_nsec;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : XCB_ATOM_NONE;
}

std::uint32_t processOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr),
        &std::free);
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return 0;
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

int main() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "startup-mapwatch: cannot open the X display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    const Owned<xcb_generic_error_t> refused(
        xcb_request_check(connection, xcb_change_window_attributes_checked(
                                          connection, root, XCB_CW_EVENT_MASK, &events)),
        &std::free);
    if (refused) {
        std::fprintf(stderr, "startup-mapwatch: cannot watch the root window\n");
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const Owned<xcb_generic_event_t> owned(event, &std::free);
        if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
            continue;
        const std::int64_t arrived = now();
        const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(event);
        if (mapped->override_redirect)
            continue;
        const Owned<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, mapped->window),
                                   nullptr),
            &std::free);
        std::printf("map %" PRId64 " %" PRIu32 " %" PRIu32 " %d %d\n", arrived, mapped->window,
                    processOf(connection, mapped->window, pidAtom), geometry ? geometry->width : 0,
                    geometry ? geometry->height : 0);
        std::fflush(stdout);
    }
    return 0;
}
