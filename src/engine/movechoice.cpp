// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/movechoice.h"

#include "engine/numbers.h"

#include <cassert>
#include <vector>

namespace morvel {

namespace {

// Rates the nine cells in turn, keeps those that share the best rating and picks one of them at
// random. The same call then draws the stone's picture and a comment, whose tone follows the sign
// of the chosen cell's rating.
int firstStonePicture(bool x) {
    return x ? 1 : 11;
}

// Scales r by the last index, so rounding never passes the end. Of three candidates, 0.25 gives
// 0.5 and so index 0, while 0.75 gives 1.5 and so index 2: the middle one is twice as likely as
// either end.
std::int16_t pick(const std::vector<std::int16_t>& candidates, float r) {
    assert(!candidates.empty()); // the caller leaves at least one empty cell
    const double index =
        roundHalfEven(static_cast<double>(r) * (static_cast<double>(candidates.size()) - 1.0));
    return candidates[static_cast<std::size_t>(index)];
}

std::string commentOn(double rating, const MoveContext& context) {
    // Negative zero, which the search can return, also matches; no random draw is taken here.
    if (rating == 0)
        return "It's your turn...";
    const int first = rating > 0 ? 1 : 21; // taunts 1 to 10, laments 21 to 30
    // For a lament, a draw of 0.5 gives 25.5, rounded to comment 26.
    const float scaled = 9.0f * context.chance.draw() + static_cast<float>(first);
    return context.comments.comment(static_cast<int>(roundHalfEven(scaled)));
}

} // namespace

int stonePicture(bool x, float r) {
    return firstStonePicture(x) + wholeRandom(r, 4);
}

bool isStonePicture(bool x, int number) {
    return number >= firstStonePicture(x) && number <= firstStonePicture(x) + 4;
}

ChosenMove chooseComputerMove(const Board& board, const MoveContext& context) {
    MoveObserver& observer = context.observer;
    std::array<double, 10> ratings{};
    observer.thinking();
    context.chance.reseed();

    // Above occupiedRating, so an occupied cell never becomes a candidate.
    double best = -999999999;
    for (std::int16_t cell = 1; cell <= 9; ++cell) {
        observer.considering(cell);
        if (board[cell] == 0) {
            observer.searching(cell);
            ratings[cell] = rateComputerMove(board, cell, 1, context.settings);
            if (ratings[cell] > best)
                best = ratings[cell];
        } else {
            ratings[cell] = occupiedRating;
        }
        observer.rated(cell, ratings[cell]);
    }

    std::vector<std::int16_t> candidates;
    for (std::int16_t cell = 1; cell <= 9; ++cell) {
        if (ratings[cell] >= best)
            candidates.push_back(cell);
    }

    const std::int16_t chosen = pick(candidates, context.chance.draw());
    const int picture = stonePicture(context.computerPlaysX, context.chance.draw());
    return {chosen, picture, commentOn(ratings[chosen], context)};
}

} // namespace morvel
