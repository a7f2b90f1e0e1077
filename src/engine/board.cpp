// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/board.h"

namespace morvel {

std::int16_t win(const Table& table) {
    std::int16_t result = 0;
    // The search calls this at every node; unrolled, each line is three loads at fixed places.
#pragma GCC unroll 8
    for (const auto& line : lines) {
        const int sum = table[line[0]] + table[line[1]] + table[line[2]];
        if (sum == 3)
            result = 1;
        else if (sum == -3)
            result = -1;
    }
    return result;
}

std::int16_t notfull(const Table& table) {
    bool anyEmpty = false;
    for (int cell = 1; cell <= 9; ++cell)
        anyEmpty = anyEmpty || table[cell] == 0;
    return anyEmpty ? -1 : 0;
}

} // namespace morvel
