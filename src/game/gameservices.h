// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a game takes from outside: chance, the comment texts, a moment for the window's pending
// events while the computer thinks, and the calendar.

#include "engine/movechoice.h"

namespace morvel {

class GameServices : public Chance, public CommentTexts {
public:
    // Runs the window's pending events: a click meanwhile takes effect at once.
    virtual void yieldToEvents() = 0;
    // Whether today is the given month and day, whatever the year.
    virtual bool isToday(int month, int day) const = 0;
};

} // namespace morvel
