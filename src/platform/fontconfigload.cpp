// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fontconfigload.h"

#include <fontconfig/fontconfig.h>

namespace morvel {

FontconfigLoad::FontconfigLoad()
    : m_thread([] { FcInit(); }) {}

FontconfigLoad::~FontconfigLoad() {
    wait();
}

void FontconfigLoad::wait() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace morvel
