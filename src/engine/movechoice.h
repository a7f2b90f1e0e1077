// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The computer's move: rate every empty cell, pick at random among the best, draw its stone and
// choose a comment.

#include "engine/search.h"

#include <string>

namespace morvel {

// What the move choice reads from the window: the search settings, read at every node, and the
// side the player plays.
class MoveSettings : public SearchSettings {
public:
    virtual bool playerPlaysX() const = 0;
};

// What the move choice shows as it goes.
class MoveView {
public:
    virtual ~MoveView() = default;
    virtual void showText(const std::string& text) = 0;  // in the reply box
    virtual void advanceProgress(std::int16_t cell) = 0; // the progress indicator
    virtual void yieldToEvents() = 0;                    // let pending window events run
    virtual void writeInspector(int box, const std::string& text) = 0;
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

// Everything the move choice plays with.
struct MoveHost {
    const MoveSettings& settings;
    MoveView& view;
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

// Chooses the computer's move on `table` (not changed; no complete line, at least one empty
// cell). The random draws come in this order: the pick, the picture, the comment.
ChosenMove majormove(const Table& table, const MoveHost& host);

} // namespace morvel
