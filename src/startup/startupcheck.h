// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What start-up is given, checked before the application object is made, for what Qt would
// take without a word and run with no window that a player could see: a platform plugin that
// shows none, a scale factor that no screen can use (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS),
// or too few files allowed open.

#include <QStringList>

#include <optional>

namespace morvel {

struct QtArguments;

struct Refusal {
    QString line; // one line that names the cause
    int status;
};

// The platform plugins that Qt is asked for, in the order it tries them: those of -platform, or
// of QT_QPA_PLATFORM.
QStringList askedPlatforms(const QtArguments& qt);

// Nothing when the program may go on and make the application object. The open-file limit is
// checked as it stands; raise it first.
std::optional<Refusal> refusal(const QtArguments& qt);

} // namespace morvel
