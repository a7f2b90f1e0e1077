// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inspector/inspectordesign.h"

#include "elements/colorvalue.h"

#include <array>

namespace morvel {

namespace {

// Builds the inspector's elements as a list of rows from back to front: four grid lines, the
// table, the nine boxes in it, then the announcer. The table starts at the window's own corner, so
// a box's place in the table is also its place in the window. Only the table starts out shown; the
// rows of the others turn that off.
constexpr int gridLineWidth = 8;

// The rating boxes of cells 1 to 9, laid out like the board.
constexpr std::array<TwipsPlace, 9> ratingPlaces{{
    {.left = 240, .top = 240, .width = 855, .height = 735},
    {.left = 1320, .top = 240, .width = 855, .height = 735},
    {.left = 2400, .top = 240, .width = 855, .height = 735},
    {.left = 240, .top = 1200, .width = 855, .height = 855},
    {.left = 1320, .top = 1200, .width = 855, .height = 855},
    {.left = 2400, .top = 1200, .width = 855, .height = 855},
    {.left = 240, .top = 2280, .width = 855, .height = 735},
    {.left = 1320, .top = 2280, .width = 855, .height = 735},
    {.left = 2400, .top = 2280, .width = 855, .height = 735},
}};

} // namespace

// Each call builds a new list. The order of the calls that add rows decides what lies above what,
// so moving one changes both the stacking and the order in which the grid is shown.
std::vector<InspectorElementDesign> inspectorDesign() {
    std::vector<InspectorElementDesign> rows;
    // The grid in the gaps between the boxes, in the order it is shown.
    const auto gridLine = [&rows](int number, const char* name, TwipsEnds ends) {
        rows.push_back({.element = InspectorElement::GridLine,
                        .name = QLatin1String(name),
                        .ends = ends,
                        .lineWidth = gridLineWidth,
                        .accessibleName = QStringLiteral("Grid line %1").arg(number),
                        .shown = false});
    };
    // Each line runs near the middle of a gap. Column 1 ends at 240 + 855 = 1095 and column 2
    // starts at 1320, so x = 1200 lies between them.
    gridLine(1, "gridLineBetweenColumns1And2", {.x1 = 1200, .y1 = 120, .x2 = 1200, .y2 = 3000});
    gridLine(2, "gridLineBetweenRows2And3", {.x1 = 3360, .y1 = 2160, .x2 = 120, .y2 = 2160});
    gridLine(3, "gridLineBetweenRows1And2", {.x1 = 3360, .y1 = 1080, .x2 = 120, .y2 = 1080});
    gridLine(4, "gridLineBetweenColumns2And3", {.x1 = 2280, .y1 = 120, .x2 = 2280, .y2 = 3000});
    // The table covers the whole area and paints nothing.
    rows.push_back({.element = InspectorElement::Ratings,
                    .name = "ratings",
                    .place = inspectorClientArea,
                    .accessibleName = "Ratings"});
    // Cells count from 1 and the places from 0, so cell 9 takes ratingPlaces[8].
    for (int cell = 1; cell <= 9; ++cell)
        rows.push_back({.element = InspectorElement::Rating,
                        .cell = cell,
                        .name = QStringLiteral("ratingOfCell%1").arg(cell),
                        .within = InspectorWithin::Ratings,
                        .place = ratingPlaces[cell - 1],
                        .backColour = lightGrey,
                        .accessibleName = QStringLiteral("Rating of cell %1").arg(cell),
                        .shown = false});
    rows.push_back(
        {.element = InspectorElement::LogOnAnnouncer, .name = "logOnAnnouncer", .shown = false});
    return rows;
}

} // namespace morvel
