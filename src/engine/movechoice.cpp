// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/movechoice.h"

#include "engine/numbers.h"

#include <cassert>
#include <vector>

namespace morvel {

namespace {

int firstStonePicture(bool x) {
    return x ? 1 : 11;
}

std::string inspectorText(const Table& table, int cell, double rating) {
    if (rating == occupiedRating)
        return table[cell] == -1 ? ">O<" : ">X<";
    return decimalText(rating);
}

std::int16_t pick(const std::vector<std::int16_t>& candidates, float r) {
    assert(!candidates.empty()); // the caller leaves at least one empty cell
    const double index = roundHalfEven(static_cast<double>(r) * (candidates.size() - 1.0));
    return candidates[static_cast<std::size_t>(index)];
}

std::string commentOn(double rating, const MoveHost& host) {
    if (rating == 0)
        return "It's your turn...";
    const int first = rating > 0 ? 1 : 21; // taunts 1 to 10, laments 21 to 30
    const float scaled = 9.0f * host.chance.draw() + static_cast<float>(first);
    return host.comments.comment(static_cast<int>(roundHalfEven(scaled)));
}

} // namespace

int stonePicture(bool x, float r) {
    return firstStonePicture(x) + wholeRandom(r, 4);
}

bool isStonePicture(bool x, int number) {
    return number >= firstStonePicture(x) && number <= firstStonePicture(x) + 4;
}

ChosenMove majormove(const Table& table, const MoveHost& host) {
    MoveView& view = host.view;
    std::array<double, 10> ratings{};
    view.showText("I'm thinking...");
    host.chance.reseed();

    double best = -999999999;
    for (std::int16_t cell = 1; cell <= 9; ++cell) {
        view.advanceProgress(cell);
        if (table[cell] == 0) {
            view.yieldToEvents();
            ratings[cell] = xmove(table, cell, 1, host.settings);
            if (ratings[cell] > best)
                best = ratings[cell];
        } else {
            ratings[cell] = occupiedRating;
        }
        view.writeInspector(cell - 1, inspectorText(table, cell, ratings[cell]));
        view.advanceProgress(cell);
    }
    view.advanceProgress(10);

    std::vector<std::int16_t> candidates;
    for (std::int16_t cell = 1; cell <= 9; ++cell) {
        if (ratings[cell] >= best)
            candidates.push_back(cell);
    }

    const std::int16_t chosen = pick(candidates, host.chance.draw());
    // The computer shows the symbol the player does not play.
    const int picture = stonePicture(!host.settings.playerPlaysX(), host.chance.draw());
    return {chosen, picture, commentOn(ratings[chosen], host)};
}

} // namespace morvel
