// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/modaldialog.h"

#include "platform/waylandclient.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <cstring>

namespace morvel {

namespace {

// The parts of gtk-shell's version 1 used here, as its protocol file describes them. Every event
// of the version bound is declared, for libwayland refuses an event it has no entry for. The
// surface's interface is left out: libwayland reads an object argument's interface only in an
// event, and the one here is named in the game's one library that is not linked to.
extern const wl_interface gtkSurfaceInterface;

const wl_interface* const getGtkSurfaceTypes[] = {&gtkSurfaceInterface, nullptr};
const wl_interface* const noTypes[6] = {};

const wl_message gtkShellRequests[] = {
    {"get_gtk_surface", "no", const_cast<const wl_interface**>(getGtkSurfaceTypes)},
};
const wl_message gtkShellEvents[] = {
    {"capabilities", "u", const_cast<const wl_interface**>(noTypes)},
};
const wl_interface gtkShellInterface = {"gtk_shell1", 1, 1, gtkShellRequests, 1, gtkShellEvents};

const wl_message gtkSurfaceRequests[] = {
    {"set_dbus_properties", "?s?s?s?s?s?s", const_cast<const wl_interface**>(noTypes)},
    {"set_modal", "", const_cast<const wl_interface**>(noTypes)},
};
const wl_message gtkSurfaceEvents[] = {
    {"configure", "a", const_cast<const wl_interface**>(noTypes)},
};
const wl_interface gtkSurfaceInterface = {"gtk_surface1",     1, 2,
                                          gtkSurfaceRequests, 1, gtkSurfaceEvents};

constexpr std::uint32_t getGtkSurface = 0;
constexpr std::uint32_t setModal = 1;

struct Globals {
    std::uint32_t gtkShell = 0;
    bool dialogs = false;
};

void noteGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
                std::uint32_t) {
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, "gtk_shell1") == 0)
        globals->gtkShell = name;
    if (std::strcmp(interface, "xdg_wm_dialog_v1") == 0)
        globals->dialogs = true;
}

void ignoreRemovedGlobal(void*, wl_registry*, std::uint32_t) {}

// gtk-shell bound on Qt's own connection, once, where it is needed; null elsewhere. The registry
// is read on a queue of its own, so that none of Qt's events are handled meanwhile.
wl_proxy* gtkShell(const WaylandClient& wayland, wl_display* display) {
    static wl_proxy* shell = [&wayland, display]() -> wl_proxy* {
        wl_event_queue* queue = wayland.displayCreateQueue(display);
        if (!queue)
            return nullptr;
        auto* wrapper = static_cast<wl_display*>(wayland.proxyCreateWrapper(display));
        wayland.proxySetQueue(reinterpret_cast<wl_proxy*>(wrapper), queue);
        Globals globals;
        wl_registry* registry = wayland.registryOf(wrapper);
        static const wl_registry_listener listener{&noteGlobal, &ignoreRemovedGlobal};
        wayland.listenToRegistry(registry, &listener, &globals);
        wayland.displayRoundtripQueue(display, queue);
        wl_proxy* bound = nullptr;
        if (globals.gtkShell != 0 && !globals.dialogs) {
            bound = wayland.bind(registry, globals.gtkShell, &gtkShellInterface, 1);
            // Its events, unlistened to, are dropped where Qt dispatches.
            wayland.proxySetQueue(bound, nullptr);
        }
        wayland.proxyDestroy(reinterpret_cast<wl_proxy*>(registry));
        wayland.proxyWrapperDestroy(wrapper);
        wayland.eventQueueDestroy(queue);
        return bound;
    }();
    return shell;
}

// The window's gtk-shell object, released with the window or when the window is shown anew.
class GtkSurface : public QObject {
public:
    static constexpr const char* name = "gtkSurface";

    GtkSurface(QWindow& window, wl_proxy* proxy)
        : QObject(&window)
        , m_proxy(proxy) {
        setObjectName(QLatin1String(name));
    }
    // Made only where the library was opened.
    ~GtkSurface() override { waylandClient()->proxyDestroy(m_proxy); }

private:
    wl_proxy* m_proxy;
};

} // namespace

void markModalForCompositor(QWindow& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return;
    auto* display = static_cast<wl_display*>(
        native->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
    auto* surface = static_cast<wl_proxy*>(
        native->nativeResourceForWindow(QByteArrayLiteral("surface"), &window));
    const WaylandClient* wayland = waylandClient();
    wl_proxy* shell = wayland && display && surface ? gtkShell(*wayland, display) : nullptr;
    if (!shell)
        return;
    // The compositor forgets the surface's gtk-shell state with the surface, which Qt makes anew
    // each time the window is shown.
    delete window.findChild<QObject*>(QLatin1String(GtkSurface::name), Qt::FindDirectChildrenOnly);
    wl_proxy* gtkSurface =
        wayland->proxyMarshalFlags(shell, getGtkSurface, &gtkSurfaceInterface,
                                   wayland->proxyGetVersion(shell), 0, nullptr, surface);
    if (!gtkSurface)
        return;
    new GtkSurface(window, gtkSurface);
    wayland->proxyMarshalFlags(gtkSurface, setModal, nullptr, wayland->proxyGetVersion(gtkSurface),
                               0);
}

} // namespace morvel
