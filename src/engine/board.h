// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board as numbers, and the rules every other piece of the program applies to it.
//
// A Board holds the nine cells row by row from the top left, at indices 1 to 9 as the player
// numbers them (index 0 is unused): 1 is a computer stone, -1 a player stone, 0 an empty cell.
// Inside the engine the computer is always 1, whichever symbol the player shows on the board.

#include <array>
#include <cstdint>
#include <vector>

namespace morvel {

using Board = std::array<std::int16_t, 10>; // cells 1..9 row by row; index 0 unused

// The eight lines in the order they are examined: three rows, three columns, two diagonals.
inline constexpr std::array<std::array<int, 3>, 8> lines{{
    {1, 2, 3},
    {4, 5, 6},
    {7, 8, 9},
    {1, 4, 7},
    {2, 5, 8},
    {3, 6, 9},
    {1, 5, 9},
    {3, 5, 7},
}};

// 1 when the computer owns a line, -1 when the player does, 0 otherwise. Every line is
// examined, so on a board where both sides own a line the one examined last decides.
std::int16_t winner(const Board& board);

bool hasEmptyCell(const Board& board);

// The lines `side` (1 or -1) owns on `board`, numbered 1 to 8 in the order above.
std::vector<int> completedLines(const Board& board, std::int16_t side);

} // namespace morvel
