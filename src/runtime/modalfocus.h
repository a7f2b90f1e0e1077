// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A modal box keeps the keyboard while it is open. Some compositors hand the keyboard to the
// window a player clicks even when a modal box of its own blocks it (KWin 5, GNOME Shell before
// it knew the box to be modal, sway), and sway raises the clicked window over the box as well.

class QDialog;

namespace morvel {

// Shows the modal `box`, told to the compositor as modal, and returns when it is answered. While
// it is shown, a window of the program that takes the keyboard from it gives it back: the box
// asks to be activated and, where the compositor does not grant that soon, is shown anew, which
// every compositor puts in front with the keyboard. Being shown anew does not answer it.
void runModalBox(QDialog& box);

} // namespace morvel
