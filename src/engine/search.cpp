// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/search.h"

namespace morvel {

namespace {

// One node of the search: `stone` (1 computer, -1 player) goes on `cell`, and the other side
// answers with every empty cell. The player keeps the lowest answer, the computer the highest.
double rateMove(const Board& position, std::int16_t cell, std::int16_t ply,
                const SearchSettings& settings, std::int16_t stone) {
    Board board = position;
    board[cell] = stone;
    const std::int16_t outcome = winner(board);
    if (ply >= settings.depthLimit() || outcome != 0)
        return outcome;

    const bool playerAnswers = stone == 1;
    double extreme = playerAnswers ? 999999 : -999999;
    std::int16_t count = 0;
#pragma GCC unroll 9
    for (std::int16_t answer = 1; answer <= 9; ++answer) {
        if (board[answer] != 0)
            continue;
        const double child = rateMove(board, answer, static_cast<std::int16_t>(ply + 1), settings,
                                      static_cast<std::int16_t>(-stone));
        const double value = child / (settings.style() == SearchStyle::Doubles ? 2 : 10);
        if (playerAnswers ? value < extreme : value > extreme) {
            extreme = value;
            count = 1;
        } else if (value == extreme) {
            ++count;
        }
    }
    return count * extreme;
}

} // namespace

double rateComputerMove(const Board& board, std::int16_t cell, std::int16_t ply,
                        const SearchSettings& settings) {
    return rateMove(board, cell, ply, settings, 1);
}

double ratePlayerMove(const Board& board, std::int16_t cell, std::int16_t ply,
                      const SearchSettings& settings) {
    return rateMove(board, cell, ply, settings, -1);
}

} // namespace morvel
