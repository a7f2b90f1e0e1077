// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Boards written as nine characters, row by row from the top left: C a stone of the computer (1),
// P one of the player (-1), '.' an empty cell. The letters name the owner, not the symbol, which
// depends on the side the player plays.

#include "engine/board.h"

#include <QtGlobal>

#include <string>
#include <string_view>

namespace morvel::test {

inline Board board(std::string_view cells) {
    Q_ASSERT(cells.size() == 9);
    Board board{};
    for (int cell = 1; cell <= 9; ++cell) {
        const char c = cells[cell - 1];
        Q_ASSERT(c == 'C' || c == 'P' || c == '.');
        board[cell] = c == 'C' ? 1 : c == 'P' ? -1 : 0;
    }
    return board;
}

// The board written as above.
inline std::string boardText(const Board& board) {
    std::string cells;
    for (int cell = 1; cell <= 9; ++cell)
        cells += board[cell] == 1 ? 'C' : board[cell] == -1 ? 'P' : '.';
    return cells;
}

} // namespace morvel::test
