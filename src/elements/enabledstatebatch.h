// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// While a batch is open, a screen reader hears nothing of elements being enabled or disabled;
// when the outermost batch closes, it hears once of each element whose enabled state then
// differs from the one it had when it was first changed. A move disables some forty elements and
// enables most of them again a moment later: heard one by one, the burst makes Orca take it for
// a flood, and it drops what comes with it, the move's announcement among them. Every other
// event passes at once.

namespace morvel {

class EnabledStateBatch {
public:
    EnabledStateBatch();
    ~EnabledStateBatch();
    EnabledStateBatch(const EnabledStateBatch&) = delete;
    EnabledStateBatch& operator=(const EnabledStateBatch&) = delete;
};

} // namespace morvel
