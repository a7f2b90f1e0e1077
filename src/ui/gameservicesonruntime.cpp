// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/gameservicesonruntime.h"

#include "runtime/runtime.h"
#include "ui/resources.h"

namespace morvel {

// Passes each request on to the Runtime or to a free function, and keeps no state of its own.
void GameServicesOnRuntime::reseed() {
    m_runtime.reseed();
}

float GameServicesOnRuntime::draw() {
    return m_runtime.random();
}

// The qualified name is needed: a plain comment would find this member, not the free function.
std::string GameServicesOnRuntime::comment(int number) const {
    return morvel::comment(number).toStdString();
}

void GameServicesOnRuntime::yieldToEvents() {
    m_runtime.yield();
}

bool GameServicesOnRuntime::isToday(int month, int day) const {
    return morvel::isToday(m_runtime, month, day);
}

} // namespace morvel
