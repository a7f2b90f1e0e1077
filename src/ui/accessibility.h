// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How screen readers see the main window's elements: the board is a table of three rows and three
// columns whose cells, with a press action, tell their row, column and stone; the labels that act
// as buttons are buttons with a press action, the side labels radio buttons; the other labels are
// readable text, and lines and outlines are graphics.

namespace morvel {

// Registers the window's accessibility factory with Qt; safe to call more than once.
void installAccessibility();

} // namespace morvel
