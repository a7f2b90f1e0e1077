// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/board.h"

namespace morvel {

std::int16_t winner(const Board& board) {
    std::int16_t result = 0;
    // The search calls this at every node; unrolled, each line is three loads at fixed places.
#pragma GCC unroll 8
    for (const auto& line : lines) {
        const int sum = board[line[0]] + board[line[1]] + board[line[2]];
        if (sum == 3)
            result = 1;
        else if (sum == -3)
            result = -1;
    }
    return result;
}

bool hasEmptyCell(const Board& board) {
    for (int cell = 1; cell <= 9; ++cell) {
        if (board[cell] == 0)
            return true;
    }
    return false;
}

std::vector<int> completedLines(const Board& board, std::int16_t side) {
    std::vector<int> owned;
    for (int line = 1; line <= 8; ++line) {
        const auto& cells = lines[line - 1];
        if (board[cells[0]] == side && board[cells[1]] == side && board[cells[2]] == side)
            owned.push_back(line);
    }
    return owned;
}

} // namespace morvel
