// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace morvel {

// Gives every window of the program its icon: at once the small sizes that title bars draw,
// and all sizes once `gameWindow` is first on the screen. Read and handed to an X window
// manager, the larger sizes take a few milliseconds, which the game's first showing need not
// wait for.
void giveWindowsTheProgramIcon(QWidget& gameWindow);

} // namespace morvel
