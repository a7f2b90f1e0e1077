// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The computer's move: rate every empty cell, pick at random among the best, draw its stone and
// choose a comment.

#include "engine/search.h"

#include <string>

namespace morvel {

// What the move choice tells as it goes, in this order: thinking() once; then for each cell 1 to
// 9 considering(cell), for an empty cell searching(cell) just before its search, and rated(cell,
// rating), where an occupied cell is rated occupiedRating.
class MoveObserver {
public:
    virtual ~MoveObserver() = default;
    virtual void thinking() = 0;
    virtual void considering(std::int16_t cell) = 0;
    virtual void searching(std::int16_t cell) = 0;
    virtual void rated(std::int16_t cell, double rating) = 0;
};

// Where the move choice takes its chance from.
class Chance {
public:
    virtual ~Chance() = default;
    virtual void reseed() = 0; // from the time of day
    virtual float draw() = 0;  // uniform in [0, 1), never 1
};

// The comment table.
class CommentTexts {
public:
    virtual ~CommentTexts() = default;
    virtual std::string comment(int number) const = 0;
};

// Everything the move choice plays with: the search settings, read at every node, the symbol
// the computer's stones show, whom it tells what it does, and its chance and comments.
struct MoveContext {
    const SearchSettings& settings;
    bool computerPlaysX;
    MoveObserver& observer;
    Chance& chance;
    const CommentTexts& comments;
};

// A stone's picture from a uniform draw r: X pictures 1 to 5, O pictures 11 to 15, the first and
// the last of each five half as likely as the three between.
int stonePicture(bool x, float r);

// Whether a picture number is one of the X stones (or of the O stones).
bool isStonePicture(bool x, int number);

// Rating given to an occupied cell: below every rating a search can produce.
inline constexpr double occupiedRating = -1E+24;

// The move chosen: its cell, 1 to 9, the picture of its stone and the comment on it.
struct ChosenMove {
    std::int16_t cell;
    int picture;
    std::string comment;
};

// Chooses the computer's move on `board` (not changed; no complete line, at least one empty
// cell). The chance is reseeded once thinking() is told; the random draws come in this order:
// the pick, the picture, the comment.
ChosenMove chooseComputerMove(const Board& board, const MoveContext& context);

} // namespace morvel
