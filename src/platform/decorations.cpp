// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/decorations.h"

#include "platform/waylandclient.h"

#include <QGuiApplication>

#include <cstring>

namespace morvel {

namespace {

// A compositor that offers this global draws the title bars of the windows that ask it to, and Qt
// asks it for every window it would decorate.
constexpr const char* serverSideDecorations = "zxdg_decoration_manager_v1";

void noteGlobal(void* found, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, serverSideDecorations) == 0)
        *static_cast<bool*>(found) = true;
}

void ignoreRemovedGlobal(void*, wl_registry*, std::uint32_t) {}

bool compositorDecoratesWindows() {
    const WaylandClient* wayland = waylandClient();
    wl_display* display = wayland ? wayland->displayConnect(nullptr) : nullptr;
    if (!display)
        return false;
    bool found = false;
    static const wl_registry_listener listener{&noteGlobal, &ignoreRemovedGlobal};
    wl_registry* registry = wayland->registryOf(display);
    wayland->listenToRegistry(registry, &listener, &found);
    wayland->displayRoundtrip(display);
    wayland->proxyDestroy(reinterpret_cast<wl_proxy*>(registry));
    wayland->displayDisconnect(display);
    return found;
}

} // namespace

bool programDrawsTitleBars() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    if (qEnvironmentVariableIntValue("QT_WAYLAND_DISABLE_WINDOWDECORATION") != 0)
        return false;
    return !compositorDecoratesWindows();
}

} // namespace morvel
