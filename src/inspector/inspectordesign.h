// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The inspector's design, one row an element: which element it makes, where it lies (in the
// window or in the table of ratings), its place in twips or a line's ends, its look, what a
// screen reader calls it and whether it shows when the window is loaded. The rows run from the
// back to the front: each element lies above those before it, and the table comes before the
// boxes within it. Every element takes the window's font, and the boxes start empty.

#include "elements/colorvalue.h"
#include "elements/twips.h"

#include <QString>

#include <optional>
#include <vector>

namespace morvel {

// The area the elements lie in, as large as the window without a title bar of its own.
inline constexpr TwipsPlace inspectorClientArea{.left = 0, .top = 0, .width = 3468, .height = 3192};

// Which of the inspector's elements a row makes, which is also what it is made of: a line of the
// grid, the table that holds the rating boxes, the box of one cell's rating, or what tells a
// screen reader the lines printed while logging on.
enum class InspectorElement { GridLine, Ratings, Rating, LogOnAnnouncer };

enum class InspectorWithin { Window, Ratings };

struct InspectorElementDesign {
    InspectorElement element;
    int cell = 0; // the board's cell whose rating a box shows, from 1
    QString name;
    InspectorWithin within = InspectorWithin::Window;
    TwipsPlace place{};
    TwipsEnds ends{};                       // a grid line's, instead of a place
    int lineWidth = 0;                      // a grid line's, in pixels
    std::optional<ColorValue> backColour{}; // where it is not the window's
    QString accessibleName{};               // what a screen reader calls it
    bool shown = true;                      // when the window is loaded
};

std::vector<InspectorElementDesign> inspectorDesign();

} // namespace morvel
