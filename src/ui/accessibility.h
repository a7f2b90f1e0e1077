// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How screen readers see the main window's elements: the cells and the labels that act as
// buttons are buttons with a press action, the cells tell their number and what they hold, the
// other labels are readable text, and lines and outlines are graphics.

namespace morvel {

// Registers the window's accessibility factory with Qt; safe to call more than once.
void installAccessibility();

} // namespace morvel
