// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Who draws the windows' title bars. A Wayland compositor without server-side decorations leaves
// them to the program, and Qt's own then offers to maximise every window, fixed size or not.

namespace morvel {

// Whether the program runs on Wayland, the compositor leaves the title bars to it, and the user has
// not asked Qt for windows without them. Asks the compositor on a connection of its own.
bool programDrawsTitleBars();

} // namespace morvel
