// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/search.h"

namespace morvel {

namespace {

// One node of the search: `stone` (1 computer, -1 player) goes on `move`, and the other side
// answers with every empty cell. The player keeps the lowest answer, the computer the highest.
double weigh(const Table& table, std::int16_t move, std::int16_t depth,
             const SearchSettings& settings, std::int16_t stone) {
    Table board = table;
    board[move] = stone;
    const std::int16_t outcome = win(board);
    if (depth >= settings.maxdepth() || outcome != 0)
        return outcome;

    const bool playerAnswers = stone == 1;
    double extreme = playerAnswers ? 999999 : -999999;
    std::int16_t count = 0;
#pragma GCC unroll 9
    for (std::int16_t cell = 1; cell <= 9; ++cell) {
        if (board[cell] != 0)
            continue;
        const double child = weigh(board, cell, static_cast<std::int16_t>(depth + 1), settings,
                                   static_cast<std::int16_t>(-stone));
        const double value = child / (settings.doubles() ? 2 : 10);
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

double xmove(const Table& table, std::int16_t move, std::int16_t depth,
             const SearchSettings& settings) {
    return weigh(table, move, depth, settings, 1);
}

double omove(const Table& table, std::int16_t move, std::int16_t depth,
             const SearchSettings& settings) {
    return weigh(table, move, depth, settings, -1);
}

} // namespace morvel
