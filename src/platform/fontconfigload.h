// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// fontconfig reads its configuration and the cache of every font folder the first time it is
// asked for anything, some 3 ms with few fonts and more with a desktop's. Asked on a thread of its
// own as start-up begins, it reads them while Qt opens the windowing system; fontconfig may be
// used from any thread.

#include <thread>

namespace morvel {

class FontconfigLoad {
public:
    FontconfigLoad();
    FontconfigLoad(const FontconfigLoad&) = delete;
    FontconfigLoad& operator=(const FontconfigLoad&) = delete;
    ~FontconfigLoad();

    // Returns once fontconfig has read its configuration and fonts.
    void wait();

private:
    std::thread m_thread;
};

} // namespace morvel
