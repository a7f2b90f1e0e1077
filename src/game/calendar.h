// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The days of the year that change what the program does, whatever the year.

namespace morvel {

class GameServices;

enum class Occasion {
    FoolsDay,         // 1 April: every depth chosen is 1
    DayOff,           // 18 October: the program says so and ends at start-up
    PellarysBirthday, // 28 July: a greeting at start-up
    GorvanesBirthday, // 24 June: a greeting at start-up
};

bool isToday(Occasion occasion, const GameServices& services);

} // namespace morvel
