// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/calendar.h"

#include "game/gameservices.h"

#include <array>

namespace morvel {

namespace {

// Pairs each occasion with its month and day in a fixed table, looks the occasion up there and
// leaves the comparison with the current date to the game services.
struct Day {
    Occasion occasion;
    int month;
    int day;
};

constexpr std::array<Day, 4> days{{
    {Occasion::FoolsDay, 4, 1},
    {Occasion::DayOff, 10, 18},
    {Occasion::PellarysBirthday, 7, 28},
    {Occasion::GorvanesBirthday, 6, 24},
}};

} // namespace

bool isToday(Occasion occasion, const GameServices& services) {
    for (const Day& day : days) {
        if (day.occasion == occasion)
            return services.isToday(day.month, day.day);
    }
    // Reached only when the table lacks the occasion.
    return false;
}

} // namespace morvel
