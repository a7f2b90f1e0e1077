// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/waylandclient.h"

#include <dlfcn.h>

#include <optional>

namespace morvel {

namespace {

// The field's declared type supplies the cast and nothing checks it against the symbol, so each
// signature must match the library's.
template <typename Function> bool lookUp(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library stays open, as the client returned holds bare pointers into it.
std::optional<WaylandClient> openWaylandClient() {
    // RTLD_NOW makes unresolved functions fail here, not at a later call.
    void* library = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    WaylandClient client{};
    // This symbol is data, not a function, so it is fetched apart and tested last in the chain
    // below.
    client.registryInterface =
        static_cast<const wl_interface*>(dlsym(library, "wl_registry_interface"));
    // All or nothing: the first missing name ends the chain, so a library without
    // wl_proxy_marshal_flags gives no client.
    const bool found =
        lookUp(library, "wl_display_connect", client.displayConnect) &&
        lookUp(library, "wl_display_disconnect", client.displayDisconnect) &&
        lookUp(library, "wl_display_roundtrip", client.displayRoundtrip) &&
        lookUp(library, "wl_display_roundtrip_queue", client.displayRoundtripQueue) &&
        lookUp(library, "wl_display_create_queue", client.displayCreateQueue) &&
        lookUp(library, "wl_event_queue_destroy", client.eventQueueDestroy) &&
        lookUp(library, "wl_proxy_create_wrapper", client.proxyCreateWrapper) &&
        lookUp(library, "wl_proxy_wrapper_destroy", client.proxyWrapperDestroy) &&
        lookUp(library, "wl_proxy_set_queue", client.proxySetQueue) &&
        lookUp(library, "wl_proxy_add_listener", client.proxyAddListener) &&
        lookUp(library, "wl_proxy_get_version", client.proxyGetVersion) &&
        lookUp(library, "wl_proxy_marshal_flags", client.proxyMarshalFlags) &&
        lookUp(library, "wl_proxy_destroy", client.proxyDestroy) && client.registryInterface;
    if (!found)
        return std::nullopt;
    return client;
}

} // namespace

// A display is itself a proxy in libwayland. The final null holds the place of the new object's
// id, which the library fills in.
wl_registry* WaylandClient::registryOf(wl_display* display) const {
    auto* proxy = reinterpret_cast<wl_proxy*>(display);
    return reinterpret_cast<wl_registry*>(proxyMarshalFlags(
        proxy, WL_DISPLAY_GET_REGISTRY, registryInterface, proxyGetVersion(proxy), 0, nullptr));
}

// The library keeps the listener's address, not a copy, so it must outlive the registry's proxy.
void WaylandClient::listenToRegistry(wl_registry* registry, const wl_registry_listener* listener,
                                     void* data) const {
    proxyAddListener(reinterpret_cast<wl_proxy*>(registry),
                     reinterpret_cast<void (**)(void)>(const_cast<wl_registry_listener*>(listener)),
                     data);
}

wl_proxy* WaylandClient::bind(wl_registry* registry, std::uint32_t name,
                              const wl_interface* interface, std::uint32_t version) const {
    // The version goes in twice: first for the new proxy, then, after the interface's name, in the
    // request to the compositor.
    return proxyMarshalFlags(reinterpret_cast<wl_proxy*>(registry), WL_REGISTRY_BIND, interface,
                             version, 0, name, interface->name, version, nullptr);
}

// The first call loads the library; later ones reuse its result, even a failure, which gives null.
const WaylandClient* waylandClient() {
    static const std::optional<WaylandClient> client = openWaylandClient();
    return client ? &*client : nullptr;
}

} // namespace morvel
