// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// libwayland-client as the game uses it, opened only where the game runs on Wayland, where Qt
// has opened it already. Linked to, it and the library it needs would be loaded at every start on
// X11 too, for nothing. The registry's requests are made as wayland-client-protocol.h makes them,
// over the functions looked up here.

#include <wayland-client.h>

#include <cstdint>

namespace morvel {

struct WaylandClient {
    decltype(&wl_display_connect) displayConnect;
    decltype(&wl_display_disconnect) displayDisconnect;
    decltype(&wl_display_roundtrip) displayRoundtrip;
    decltype(&wl_display_roundtrip_queue) displayRoundtripQueue;
    decltype(&wl_display_create_queue) displayCreateQueue;
    decltype(&wl_event_queue_destroy) eventQueueDestroy;
    decltype(&wl_proxy_create_wrapper) proxyCreateWrapper;
    decltype(&wl_proxy_wrapper_destroy) proxyWrapperDestroy;
    decltype(&wl_proxy_set_queue) proxySetQueue;
    decltype(&wl_proxy_add_listener) proxyAddListener;
    decltype(&wl_proxy_get_version) proxyGetVersion;
    decltype(&wl_proxy_marshal_flags) proxyMarshalFlags;
    decltype(&wl_proxy_destroy) proxyDestroy;
    const wl_interface* registryInterface;

    wl_registry* registryOf(wl_display* display) const;
    void listenToRegistry(wl_registry* registry, const wl_registry_listener* listener,
                          void* data) const;
    wl_proxy* bind(wl_registry* registry, std::uint32_t name, const wl_interface* interface,
                   std::uint32_t version) const;
};

// The library's functions, looked up once; null where the library cannot be opened.
const WaylandClient* waylandClient();

} // namespace morvel
