// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's own command-line options as the program meets them. It hands Qt those it has a use for
// (-platform, -platformtheme, -style, -display) and drops the others with a line that says why:
// the window's place, size, title, icon and look are the game's own, it keeps no session, and the
// debugging aids are Qt's developers'.

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

namespace morvel {

struct QtOption {
    const char* name; // without its dash
    bool takesValue;
    const char* droppedBecause; // nullptr for the options handed on to Qt
};

extern const QList<QtOption> qtOptions;

struct QtArguments {
    // The program's name and the options handed on, a value always in an argument of its own
    // (Qt reads -platform and -display only so).
    QList<QByteArray> handedOn;
    QStringList ignored;             // a line for each option dropped
    std::optional<QString> platform; // the value of the last -platform, which Qt obeys
    std::optional<QString> display;  // the value of the last -display
};

// `arguments` are the program's, its name first, as answerCommandLine() has accepted them.
QtArguments qtArguments(const QList<QByteArray>& arguments);

} // namespace morvel
