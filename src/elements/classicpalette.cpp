// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/classicpalette.h"

namespace morvel {

QPalette classicPalette() {
    // Qt derives the other roles from the button face: black text, white text areas.
    QPalette palette(QColor(240, 240, 240));
    palette.setResolveMask(~QPalette::ResolveMask(0)); // every role set, none inherited
    return palette;
}

} // namespace morvel
