// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one line that tells why the windowing system could not be opened, from what Qt said while
// it tried: the display that could not be opened, or the platform plugin that could not be
// loaded or found no screen, with Qt's own reason.

#include <QString>
#include <QStringList>

namespace morvel {

struct StartupEnvironment {
    QString display;               // DISPLAY
    QString waylandDisplay;        // WAYLAND_DISPLAY
    QString platformWithoutScreen; // a plugin that loaded but found no screen to show a window on
    QString askedPlatform;         // the plugin that -platform or QT_QPA_PLATFORM asks for first
};

// `messages` are Qt's complaints in the order they came.
QString startupFailure(const QStringList& messages, const StartupEnvironment& environment);

} // namespace morvel
