// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the game takes from outside, from the program's runtime and its comment table.

#include "game/gameservices.h"

namespace morvel {

class Runtime;

class WindowGameServices : public GameServices {
public:
    explicit WindowGameServices(Runtime& runtime)
        : m_runtime(runtime) {}

    void reseed() override;
    float draw() override;
    std::string comment(int number) const override;
    void yieldToEvents() override;
    bool isToday(int month, int day) const override;

private:
    Runtime& m_runtime;
};

} // namespace morvel
