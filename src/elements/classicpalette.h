// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The system colours the windows were designed with: a classic light desktop's, black text on
// white text areas and light grey buttons. The design mixes them with fixed colours (the white
// board, the grey rating boxes), so a window takes them whatever the desktop's own palette, and a
// dark desktop theme leaves every caption readable.

#include <QPalette>

namespace morvel {

QPalette classicPalette();

} // namespace morvel
