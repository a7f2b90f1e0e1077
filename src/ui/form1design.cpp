// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form1design.h"

#include "ui/boardlayout.h"

#include <array>

namespace morvel {

namespace {

// Builds the table of the main window's elements: it takes no input, and each call returns a new
// list. The alignments, the font helper and the strike line table serve one builder, which appends
// the rows in stacking order, so moving a push_back changes what covers what. The board goes in
// first, then the cells, then the strike lines; the frame goes in before the rows that lie in it.
// A field that a row leaves out keeps the default ElementDesign gives it.
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

// The weight comes before the slant, so an italic row has to state its weight too, as Label6 does.
constexpr FontDesign comicSans(double points, Weight weight = Weight::Normal,
                               Slant slant = Slant::Upright) {
    return {Face::ComicSans, points, weight, slant};
}

// The strike lines in the order of the lines: their places until the first won game moves
// them, and how a screen reader names them.
struct StrikeLineDesign {
    // One end's x and y, then the other's, in twips: the top row has 480 as both its second and
    // its fourth number, so it runs level.
    TwipsEnds ends;
    // Completes the spoken "Strike line, ", hence the small first letter; null in the unused entry
    // 0 only.
    const char* name;
};

constexpr std::array<StrikeLineDesign, 9> strikeLines{{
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

// The strike lines from the back to the front.
constexpr std::array<int, 8> strikeLineStacking{4, 5, 6, 1, 2, 3, 7, 8};

} // namespace

// Designated initializers must follow the order in which ElementDesign declares its fields, so a
// field added to a row has to go in at its place in that order. A place reads left, top, width,
// height.
std::vector<ElementDesign> form1Design() {
    std::vector<ElementDesign> rows;
    rows.push_back(
        {.name = "Image2", .kind = Kind::ImageBox, .place = boardPlace, .accessibleName = "Board"});
    // Its edges meet its neighbours': the bottom is that of Label6 (3000 + 855 = 3480 + 375 =
    // 3855), the right that of the frame (1920 + 975 = 120 + 2775 = 2895). It has no caption at
    // first, so a screen reader needs the name.
    rows.push_back({.name = "Label3",
                    .kind = Kind::Label,
                    .place = {1920, 3000, 975, 855},
                    .colours = Colours::TextOnWhite,
                    .border = Border::Single,
                    .alignment = Qt::AlignLeft | Qt::AlignTop,
                    .accessibleName = "Score"});
    // The cell's number, 1 to 9, is the index into cellPlaces and is also part of the element's
    // name.
    for (int cell = 1; cell <= 9; ++cell)
        rows.push_back({.name = QStringLiteral("Image1(%1)").arg(cell),
                        .kind = Kind::ImageBox,
                        .place = cellPlaces[cell],
                        .accessibleName = QStringLiteral("Cell %1").arg(cell)});
    for (int line : strikeLineStacking)
        rows.push_back({.name = QStringLiteral("Line1(%1)").arg(line),
                        .kind = Kind::StrikeLine,
                        .ends = strikeLines[line].ends,
                        .accessibleName = QStringLiteral("Strike line, ") +
                                          QLatin1String(strikeLines[line].name)});
    rows.push_back({.name = "Label5",
                    .kind = Kind::Label,
                    .place = {120, 3000, 1695, 495},
                    .caption = "New Game",
                    .font = comicSans(15.6),
                    .border = Border::Single,
                    .alignment = centred});
    // Starts at 3480, 15 twips above the bottom of Label5 (3000 + 495 = 3495). That is one pixel
    // at 96 dots an inch, so the two borders share an edge instead of doubling.
    rows.push_back({.name = "Label6",
                    .kind = Kind::Label,
                    .place = {120, 3480, 1695, 375},
                    .caption = "About",
                    .font = comicSans(12, Weight::Normal, Slant::Italic),
                    .border = Border::Single,
                    .alignment = centred});
    rows.push_back({.name = "Label2",
                    .kind = Kind::Label,
                    .place = {120, 6240, 1335, 375},
                    .caption = "   Play as X",
                    .font = comicSans(9, Weight::Bold),
                    .colours = Colours::RedOnSystem,
                    .border = Border::Single,
                    .alignment = leftAligned});
    rows.push_back({.name = "Label4",
                    .kind = Kind::Label,
                    .place = {1560, 6240, 1335, 375},
                    .caption = "   Play as O",
                    .font = comicSans(9, Weight::Bold),
                    .border = Border::Single,
                    .alignment = leftAligned});

    // The rows marked Within::Frame have places counted from this frame's corner: 120, 240 in the
    // frame is 240, 4200 in the window. They have to fit its 2775 by 2175 twips.
    rows.push_back({.name = "Frame1",
                    .kind = Kind::Frame,
                    .place = {120, 3960, 2775, 2175},
                    .caption = "AI",
                    .font = comicSans(8.4),
                    .colours = Colours::BlackOnWhite});
    rows.push_back({.name = "Label8",
                    .kind = Kind::Label,
                    .within = Within::Frame,
                    .place = {2160, 480, 495, 255},
                    .font = {.face = Face::SmallFonts, .points = 6},
                    .colours = Colours::TextOnWhite,
                    .accessibleName = "Progress"});
    rows.push_back({.name = "Label1",
                    .kind = Kind::Label,
                    .within = Within::Frame,
                    .place = {120, 240, 2535, 255},
                    .caption = "Thinking Depth: 5 (OK)",
                    .font = comicSans(8.4),
                    .colours = Colours::TextOnWhite});
    // The buttons are 240 twips apart but 255 wide, so neighbouring borders overlap by 15: button
    // 3 runs from 600 to 855, and button 4 starts at 840. Button 8 ends at 2055, short of Label8
    // at 2160. The caption is a bare digit, so the accessible name says what it chooses.
    for (int i = 1; i <= 8; ++i)
        rows.push_back({.name = QStringLiteral("Label7(%1)").arg(i),
                        .kind = Kind::Label,
                        .within = Within::Frame,
                        .place = {120 + 240 * (i - 1), 480, 255, 255},
                        .caption = QString::number(i),
                        .font = comicSans(8.4),
                        .border = Border::Single,
                        .alignment = centred,
                        .accessibleName = QStringLiteral("Thinking depth %1").arg(i)});
    // Spans the caption row and the button row together, 240 to 735, and comes after both so that
    // its line is drawn over their edges.
    rows.push_back({.name = "Shape3",
                    .kind = Kind::Outline,
                    .within = Within::Frame,
                    .place = {120, 240, 2535, 495},
                    .accessibleName = "Outline of the thinking depth"});
    rows.push_back({.name = "Shape1",
                    .kind = Kind::Outline,
                    .within = Within::Frame,
                    .place = {120, 720, 2535, 975},
                    .accessibleName = "Outline of the reply"});
    // Lies 120 twips inside Shape1 on all four sides: 240 to 2535 within 120 to 2655 across, 840
    // to 1575 within 720 to 1695 down.
    rows.push_back({.name = "Text1",
                    .kind = Kind::ReplyBox,
                    .within = Within::Frame,
                    .place = {240, 840, 2295, 735},
                    .caption = "Welcome!!!\r\n",
                    .font = comicSans(9),
                    .accessibleName = "Computer's reply"});
    rows.push_back({.name = "Option1",
                    .kind = Kind::Option,
                    .within = Within::Frame,
                    .place = {120, 1800, 1455, 255},
                    .caption = "Doubles",
                    .toolTip = "The AI will preffer to make a double hit in the future rather "
                               "than a fast winning. It will also prefer to lose by a single "
                               "hit rather than a double hit."});
    // Starts at 1440, before Option1 ends at 1575; being the later row, it is in front where the
    // two overlap.
    rows.push_back({.name = "Option2",
                    .kind = Kind::Option,
                    .within = Within::Frame,
                    .place = {1440, 1800, 1215, 255},
                    .caption = "Singles",
                    .toolTip = "The AI will preffer a fast win rather than a double hit in the "
                               "future. It will also prefer to lose from a double hit in the "
                               "future in order to avoid losing in the next round."});
    return rows;
}

} // namespace morvel
