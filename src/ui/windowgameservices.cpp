// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/windowgameservices.h"

#include "runtime/runtime.h"
#include "ui/resources.h"

namespace morvel {

// Forwards the game's requests to the runtime and the comment table, turning texts into
// std::string on the way.
void WindowGameServices::reseed() {
    m_runtime.reseed();
}

float WindowGameServices::draw() {
    return m_runtime.random();
}

std::string WindowGameServices::comment(int number) const {
    // Qualified, as the bare name would find this member instead. A number without a row gives an
    // empty string.
    return morvel::comment(number).toStdString();
}

void WindowGameServices::yieldToEvents() {
    m_runtime.yield();
}

bool WindowGameServices::isToday(int month, int day) const {
    return morvel::isToday(m_runtime, month, day);
}

} // namespace morvel
