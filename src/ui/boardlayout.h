// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the board picture, the nine cells and the strike lines lie in the main window, in twips.
// The cells follow the strokes of the hand-drawn grid, so the drawing program reads these places
// too, to keep every stroke in the gaps between them.

#include "elements/twips.h"

#include <array>

namespace morvel {

inline constexpr TwipsPlace boardPlace{120, 120, 2850, 2805};

// Cells 1 to 9, row by row from the top left (index 0 unused).
inline constexpr std::array<TwipsPlace, 10> cellPlaces{{
    {},
    {120, 120, 735, 855},
    {1080, 120, 735, 855},
    {2040, 120, 855, 855},
    {120, 1200, 735, 735},
    {1080, 1200, 735, 735},
    {2040, 1200, 855, 735},
    {120, 2160, 735, 735},
    {1080, 2160, 855, 735},
    {2160, 2280, 735, 615},
}};

// The strike lines in the order of the lines (index 0 unused): where each lies until the first
// won game moves it, and how a screen reader names it.
struct StrikeLineDesign {
    TwipsEnds ends;
    const char* name;
};

inline constexpr std::array<StrikeLineDesign, 9> strikeLines{{
    {},
    {{240, 480, 2760, 480}, "top row"},
    {{240, 1560, 2760, 1560}, "middle row"},
    {{240, 2520, 2760, 2520}, "bottom row"},
    {{480, 240, 480, 2760}, "left column"},
    {{1440, 240, 1440, 2760}, "middle column"},
    {{2520, 240, 2520, 2760}, "right column"},
    {{240, 240, 2760, 2760}, "diagonal from the top left"},
    {{240, 2760, 2760, 240}, "diagonal from the top right"},
}};

} // namespace morvel
