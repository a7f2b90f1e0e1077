// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The computer's look-ahead.
//
// The computer judges a candidate move by looking through every sequence of moves that can
// follow it, down to the thinking depth. rateComputerMove places a computer stone and judges the
// board that results; ratePlayerMove does the same for a player stone. Below them one node
// function alternates the two sides, one ply deeper each time. The candidate stone the computer
// considers at the root is ply 1.
//
// A node whose board has a complete line, or that lies at the thinking depth, is worth its
// outcome: 1 when the computer owns a line, -1 when the player does, 0 otherwise. Any other
// node tries every empty cell in ascending order for the side to move next. Each child's value
// is divided by the style divisor, and the node keeps the extreme of those quotients for the
// side to move (the player keeps the lowest, the computer the highest), multiplied by the
// number of children that reach that extreme exactly. A node with no empty cell has no children
// and is worth zero: a count of 0 times the start value of its extreme (999999 after a computer
// stone, -999999 after a player stone, which gives a negative zero).
//
// The division makes a far outcome weigh less than a near one; the multiplication makes several
// equally good continuations weigh more than one: a double threat of the computer, where the
// player can block only one of two winning cells, is worth twice a single one.
//
// The two styles differ only in the divisor. Singles divides by 10: a node has at most eight
// children, so a child that goes on is worth at most 0.8 before the division, and a move that
// completes a line at once (worth 1) always beats every move that does not. Doubles divides
// by 2: two equal threats make up for one ply of delay and three outweigh it, so the computer
// may prefer a move that leaves it several winning threats to an immediate win.
//
// The search is full width: no pruning, no memory of positions already seen, no ordering of
// moves; the only cuts are a complete line and the thinking depth. The depth and the style are
// read from SearchSettings at every node, so a style switched while the computer thinks applies
// to everything searched after the switch. The caller's board is never changed.

#include "engine/board.h"

namespace morvel {

enum class SearchStyle { Singles, Doubles }; // how a count of equal outcomes is weighed

class SearchSettings { // read at every node: a change applies at once
public:
    virtual ~SearchSettings() = default;
    virtual std::int16_t depthLimit() const = 0; // 1..8
    virtual SearchStyle style() const = 0;
};

// The rating of the computer's (or the player's) stone on an empty `cell`, `ply` plies below the
// position being rated (1 for the computer's candidate moves).
double rateComputerMove(const Board& board, std::int16_t cell, std::int16_t ply,
                        const SearchSettings& settings);
double ratePlayerMove(const Board& board, std::int16_t cell, std::int16_t ply,
                      const SearchSettings& settings);

} // namespace morvel
