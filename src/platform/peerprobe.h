// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether the peers that start-up connects to answer at all: each is sent the first words of its
// own protocol on a connection of its own, and answers if it says anything, or hangs up, within
// the time given. A peer that cannot be reached counts as answering: the platform says so itself.

#include <QString>

#include <chrono>
#include <optional>

namespace morvel {

using std::chrono::milliseconds;

// The local X server of a display name such as ":3" or ":3.0".
bool xServerAnswers(const QString& display, milliseconds wait);

// The compositor of a Wayland display name: a socket name in XDG_RUNTIME_DIR, or a path.
bool waylandCompositorAnswers(const QString& display, const QString& runtimeDirectory,
                              milliseconds wait);

// A D-Bus bus at an address such as "unix:path=/run/user/1000/bus".
bool busAnswers(const QString& address, milliseconds wait);

// The address of the accessibility bus, as the session bus at `sessionAddress` gives it; nothing
// if it does not give one in time.
std::optional<QString> accessibilityBusAddress(const QString& sessionAddress, milliseconds wait);

} // namespace morvel
