// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A modal box as the compositor sees it. Qt says a box is modal to a Wayland compositor through
// the xdg-dialog protocol where both have it (Qt 6.8 and later); GNOME Shell before 46 knows only
// its own gtk-shell protocol, and without it shows the box as an ordinary window of the game:
// beside the game instead of attached over it, and not kept active when the game is clicked.

class QWindow;

namespace morvel {

// Tells a compositor that offers gtk-shell and not xdg-dialog that the window, just shown, is a
// modal dialog of its transient parent. Elsewhere it does nothing.
void markModalForCompositor(QWindow& window);

} // namespace morvel
