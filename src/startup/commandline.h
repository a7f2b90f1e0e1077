// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's own command-line options, read before the windowing system is opened, so that
// they work without a display: --help and --version. Qt's options are sorted out by
// qtArguments().

#include <QStringList>

#include <optional>

namespace morvel {

// Prints what the options ask for, or one line naming an unknown option, and returns the exit
// status; nothing when the program is to start.
std::optional<int> answerCommandLine(const QStringList& arguments);

} // namespace morvel
