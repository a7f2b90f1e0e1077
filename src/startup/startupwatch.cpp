// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/startupwatch.h"

#include "platform/peerprobe.h"
#include "platform/readable.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace morvel {

// Runs a thread beside start-up that sleeps until settle() is called or the bound passes. If the
// bound passes first, silentPeer probes the named peers in turn, and the watch prints one line and
// ends the whole process. Both threads share m_isSettled, read and written under m_mutex.
QString silentPeer(const StartupPeers& peers, std::chrono::milliseconds wait) {
    const auto quoted = [](const QString& name) {
        return QStringLiteral("\"%1\"").arg(readable(name));
    };
    const QString x = QStringLiteral("the X display ") + quoted(peers.xDisplay);
    const QString wayland = QStringLiteral("the Wayland display ") + quoted(peers.waylandDisplay);
    const bool xAnswers = peers.xDisplay.isEmpty() || xServerAnswers(peers.xDisplay, wait);
    const bool waylandAnswers =
        peers.waylandDisplay.isEmpty() ||
        waylandCompositorAnswers(peers.waylandDisplay, peers.runtimeDirectory, wait);
    const QString silent = QStringLiteral(" does not answer");
    // When both displays are silent, the one Qt is asked for first is named: with waylandFirst
    // false and both silent, this falls through to the X line.
    if (!waylandAnswers && (peers.waylandFirst || xAnswers))
        return wayland + silent;
    if (!xAnswers)
        return x + silent;
    if (peers.sessionBus.isEmpty())
        return {};
    if (!busAnswers(peers.sessionBus, wait))
        return QStringLiteral("the session bus does not answer");
    // The address is asked for over the session bus, so that bus must have answered first; no
    // address counts as nothing silent.
    const std::optional<QString> accessibilityBus = accessibilityBusAddress(peers.sessionBus, wait);
    if (accessibilityBus && !busAnswers(*accessibilityBus, wait))
        return QStringLiteral("the accessibility bus does not answer");
    return {};
}

StartupWatch::StartupWatch(StartupPeers peers, std::chrono::seconds bound)
    : m_peers(std::move(peers))
    , m_thread([this, bound] { watch(bound); }) {}

StartupWatch::~StartupWatch() {
    // Settling first wakes the thread; a bare join would wait out the bound and let the watch end
    // the process.
    settle();
    m_thread.join();
}

void StartupWatch::settle() {
    const std::lock_guard lock(m_mutex);
    m_isSettled = true;
    m_settled.notify_all();
}

void StartupWatch::watch(std::chrono::seconds bound) {
    std::unique_lock lock(m_mutex);
    if (m_settled.wait_for(lock, bound, [this] { return m_isSettled; }))
        return;
    // Unlocked while probing, or settle() would block start-up for as long as the probes take.
    lock.unlock();
    const QString peer = silentPeer(m_peers, std::chrono::seconds(1));
    lock.lock();
    // Start-up may have settled during the probes. From here the lock is kept until exit.
    if (m_isSettled)
        return;
    const QString line =
        QStringLiteral("morvel: the window did not show within %1 s").arg(bound.count());
    std::fprintf(stderr, "%s\n",
                 qPrintable(peer.isEmpty() ? line : line + QStringLiteral(": ") + peer));
    std::fflush(stderr);
    // Leaves without destructors or exit handlers, as another thread may still be stuck in
    // start-up.
    std::_Exit(EXIT_FAILURE);
}

} // namespace morvel
