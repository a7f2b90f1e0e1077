// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The phases of a game as the tests write them, after the rows of the window's state table.

#include "game/game.h"

#include <QString>

namespace morvel::test {

inline QString phaseName(Phase phase) {
    switch (phase) {
    case Phase::Ready:
        return QStringLiteral("ready");
    case Phase::PlayersTurn:
        return QStringLiteral("player's turn");
    case Phase::Thinking:
        return QStringLiteral("thinking");
    case Phase::GameOver:
        return QStringLiteral("game over");
    }
    return {};
}

} // namespace morvel::test
