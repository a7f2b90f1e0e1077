// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/classicpalette.h"

namespace morvel {

QPalette classicPalette() {
    // Made once: the windows ask for it for each of their elements.
    static const QPalette palette = [] {
        // Qt derives the other roles from the button face: black text, white text areas.
        QPalette made(QColor(240, 240, 240));
        made.setResolveMask(~QPalette::ResolveMask(0)); // every role set, none inherited
        return made;
    }();
    return palette;
}

} // namespace morvel
