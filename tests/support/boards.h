// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Boards written as nine characters, row by row from the top left: X a stone of the computer (1),
// O one of the player (-1), '.' an empty cell. The letters name the owner, not the picture: by
// default the player's stones show as X.

#include "engine/board.h"

#include <QtGlobal>

#include <string_view>

namespace morvel::test {

inline Table board(std::string_view cells) {
    Q_ASSERT(cells.size() == 9);
    Table table{};
    for (int cell = 1; cell <= 9; ++cell) {
        const char c = cells[cell - 1];
        Q_ASSERT(c == 'X' || c == 'O' || c == '.');
        table[cell] = c == 'X' ? 1 : c == 'O' ? -1 : 0;
    }
    return table;
}

} // namespace morvel::test
