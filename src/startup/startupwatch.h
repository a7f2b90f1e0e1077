// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A peer that takes start-up's connection and never answers (an X server, a Wayland compositor,
// the session bus or the accessibility bus) would leave a process with no window and no word for
// ever: Qt waits on each without a bound. The watch ends such a start-up after a bound with one
// line that names the peer, and status 1.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace morvel {

// The peers that start-up may wait on, as the environment names them; empty where none is named.
struct StartupPeers {
    QString xDisplay;
    QString waylandDisplay;
    QString runtimeDirectory;  // where a Wayland display's socket is
    QString sessionBus;        // the session bus's address
    bool waylandFirst = false; // whether Qt is asked for the Wayland platform first
};

// Which of the peers does not answer, as the failure line names it; empty when all answer.
QString silentPeer(const StartupPeers& peers, std::chrono::milliseconds wait);

class StartupWatch {
public:
    StartupWatch(StartupPeers peers, std::chrono::seconds bound);
    StartupWatch(const StartupWatch&) = delete;
    StartupWatch& operator=(const StartupWatch&) = delete;
    ~StartupWatch();

    // Start-up is over: the window stands and the program answers.
    void settle();

private:
    void watch(std::chrono::seconds bound);

    StartupPeers m_peers;
    std::mutex m_mutex;
    std::condition_variable m_settled;
    bool m_isSettled = false;
    std::thread m_thread;
};

} // namespace morvel
