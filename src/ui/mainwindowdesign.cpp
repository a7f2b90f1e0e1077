// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/mainwindowdesign.h"

#include "ui/boardlayout.h"

#include <array>

namespace morvel {

namespace {

constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment leftAligned = Qt::AlignLeft | Qt::AlignVCenter;

// Sizes may be fractional, such as 15.6 or 8.4 points. Weight comes before slant, so an italic of
// normal weight names both, as the row of "About" does.
constexpr FontDesign comicSans(double points, Weight weight = Weight::Normal,
                               Slant slant = Slant::Upright) {
    return {Face::ComicSans, points, weight, slant};
}

// The strike lines from the back to the front.
constexpr std::array<int, 8> strikeLineStacking{4, 5, 6, 1, 2, 3, 7, 8};

} // namespace

// The number goes into the name only for the elements that come in sets: cell 4 gives "cell4" and
// depth button 3 "depthButton3", while the others ignore it. The window sets the result as the
// object name and quotes it when a row is wrong, so the names must stay distinct.
QString elementName(Element element, int number) {
    const QString numbered = QString::number(number);
    switch (element) {
    case Element::Board:
        return QStringLiteral("board");
    case Element::Score:
        return QStringLiteral("score");
    case Element::Cell:
        return QStringLiteral("cell") + numbered;
    case Element::StrikeLine:
        return QStringLiteral("strikeLine") + numbered;
    case Element::NewGame:
        return QStringLiteral("newGame");
    case Element::About:
        return QStringLiteral("about");
    case Element::PlayAsX:
        return QStringLiteral("playAsX");
    case Element::PlayAsO:
        return QStringLiteral("playAsO");
    case Element::Frame:
        return QStringLiteral("aiFrame");
    case Element::Progress:
        return QStringLiteral("progress");
    case Element::DepthCaption:
        return QStringLiteral("depthCaption");
    case Element::DepthButton:
        return QStringLiteral("depthButton") + numbered;
    case Element::DepthOutline:
        return QStringLiteral("depthOutline");
    case Element::ReplyOutline:
        return QStringLiteral("replyOutline");
    case Element::Reply:
        return QStringLiteral("reply");
    case Element::Doubles:
        return QStringLiteral("doubles");
    case Element::Singles:
        return QStringLiteral("singles");
    }
    // Reached only by a value that is no enumerator. Without a default case, compilers can warn
    // when a new element has no name here.
    return {};
}

// The order of the rows is the stacking order, and the row of the frame must come before the rows
// within it, or buildWindow stops the program. Tab order is separate: tabStop is a key in a sorted
// map, so each number must be used once, as a second row with the same number would replace the
// first. Places are left, top, width and height in twips, measured from the frame for rows within
// it and otherwise from the client area.
std::vector<ElementDesign> mainWindowDesign() {
    std::vector<ElementDesign> rows;
    rows.push_back({.element = Element::Board,
                    .kind = Kind::Board,
                    .place = boardPlace,
                    .accessibleName = "Board",
                    .tabStop = 1});
    rows.push_back({.element = Element::Score,
                    .kind = Kind::Text,
                    .place = {1920, 3000, 975, 855},
                    .colours = Colours::TextOnWhite,
                    .border = Border::Single,
                    .alignment = Qt::AlignLeft | Qt::AlignTop,
                    .accessibleName = "Score"});
    // Cells lie above the picture because they come after it. They have no tab stop of their own:
    // the board is a single stop, and its cursor moves among them.
    for (int cell = 1; cell <= 9; ++cell)
        rows.push_back({.element = Element::Cell,
                        .number = cell,
                        .kind = Kind::Cell,
                        .place = cellPlaces[cell],
                        .accessibleName = QStringLiteral("Cell %1").arg(cell)});
    for (int line : strikeLineStacking)
        rows.push_back({.element = Element::StrikeLine,
                        .number = line,
                        .kind = Kind::StrikeLine,
                        .ends = strikeLines[line].ends,
                        .accessibleName =
                            QStringLiteral("Strike line, ") + QLatin1String(strikeLines[line].name),
                        .shown = false});
    rows.push_back({.element = Element::NewGame,
                    .kind = Kind::Button,
                    .place = {120, 3000, 1695, 495},
                    .caption = "New Game",
                    .font = comicSans(15.6),
                    .border = Border::Single,
                    .alignment = centred,
                    .tabStop = 2});
    // Starts at 3480 where "New Game" ends at 3000 + 495 = 3495, so the two overlap by 15 twips,
    // one pixel at 96 dpi, and their borders meet in one line. It ends at 3855, level with the
    // score box.
    rows.push_back({.element = Element::About,
                    .kind = Kind::Button,
                    .place = {120, 3480, 1695, 375},
                    .caption = "About",
                    .font = comicSans(12, Weight::Normal, Slant::Italic),
                    .border = Border::Single,
                    .alignment = centred,
                    .tabStop = 3});
    // Although this row and the next come before the frame, their stops 14 and 15 put them last in
    // the Tab order, after the search styles.
    rows.push_back({.element = Element::PlayAsX,
                    .kind = Kind::ChoiceButton,
                    .place = {120, 6240, 1335, 375},
                    .caption = "   Play as X",
                    .font = comicSans(9, Weight::Bold),
                    .colours = Colours::RedOnSystem,
                    .border = Border::Single,
                    .alignment = leftAligned,
                    .tabStop = 14});
    rows.push_back({.element = Element::PlayAsO,
                    .kind = Kind::ChoiceButton,
                    .place = {1560, 6240, 1335, 375},
                    .caption = "   Play as O",
                    .font = comicSans(9, Weight::Bold),
                    .border = Border::Single,
                    .alignment = leftAligned,
                    .tabStop = 15});

    rows.push_back({.element = Element::Frame,
                    .kind = Kind::Frame,
                    .place = {120, 3960, 2775, 2175},
                    .caption = "AI",
                    .font = comicSans(8.4),
                    .colours = Colours::BlackOnWhite});
    // The accessible name is also spoken: bind puts it before the progress in words, as in
    // "Progress: rating cell 4 of 9".
    rows.push_back({.element = Element::Progress,
                    .kind = Kind::Text,
                    .within = Within::Frame,
                    .place = {2160, 480, 495, 255},
                    .font = {.face = Face::SmallFonts, .points = 6},
                    .colours = Colours::TextOnWhite,
                    .accessibleName = "Progress"});
    rows.push_back({.element = Element::DepthCaption,
                    .kind = Kind::Text,
                    .within = Within::Frame,
                    .place = {120, 240, 2535, 255},
                    .font = comicSans(8.4),
                    .colours = Colours::TextOnWhite});
    // The buttons are 255 wide but 240 apart, so neighbours share a border: button 1 covers 120 to
    // 375 and button 2 starts at 360. Their stops run from 4 to 11, between "About" at 3 and
    // "Doubles" at 12. All eight must be made, since buildWindow afterwards uses each by its
    // number.
    for (int i = 1; i <= 8; ++i)
        rows.push_back({.element = Element::DepthButton,
                        .number = i,
                        .kind = Kind::ChoiceButton,
                        .within = Within::Frame,
                        .place = {120 + 240 * (i - 1), 480, 255, 255},
                        .caption = QString::number(i),
                        .font = comicSans(8.4),
                        .border = Border::Single,
                        .alignment = centred,
                        .accessibleName = QStringLiteral("Thinking depth %1").arg(i),
                        .tabStop = 3 + i});
    rows.push_back({.element = Element::DepthOutline,
                    .kind = Kind::Outline,
                    .within = Within::Frame,
                    .place = {120, 240, 2535, 495},
                    .accessibleName = "Outline of the thinking depth"});
    rows.push_back({.element = Element::ReplyOutline,
                    .kind = Kind::Outline,
                    .within = Within::Frame,
                    .place = {120, 720, 2535, 975},
                    .accessibleName = "Outline of the reply"});
    // Set in by 120 twips from its outline on all four sides. It has no tab stop, and
    // setUpKeyboard takes the focus from it altogether.
    rows.push_back({.element = Element::Reply,
                    .kind = Kind::ReplyBox,
                    .within = Within::Frame,
                    .place = {240, 840, 2295, 735},
                    .font = comicSans(9),
                    .accessibleName = "Computer's reply"});
    // Both options need the same parent, as Qt makes radio buttons exclusive among siblings. The
    // style says which of them starts checked and where bind stores it. F1 announces the tool tip
    // while the option has the focus.
    rows.push_back({.element = Element::Doubles,
                    .kind = Kind::RadioButton,
                    .within = Within::Frame,
                    .place = {120, 1800, 1455, 255},
                    .caption = "Doubles",
                    .toolTip = "The AI will preffer to make a double hit in the future rather "
                               "than a fast winning. It will also prefer to lose by a single "
                               "hit rather than a double hit.",
                    .tabStop = 12,
                    .style = SearchStyle::Doubles});
    // Starts at 1440 while "Doubles" reaches to 120 + 1455 = 1575; being made later, this option
    // lies above the other where they overlap.
    rows.push_back({.element = Element::Singles,
                    .kind = Kind::RadioButton,
                    .within = Within::Frame,
                    .place = {1440, 1800, 1215, 255},
                    .caption = "Singles",
                    .toolTip = "The AI will preffer a fast win rather than a double hit in the "
                               "future. It will also prefer to lose from a double hit in the "
                               "future in order to avoid losing in the next round.",
                    .tabStop = 13,
                    .style = SearchStyle::Singles});
    return rows;
}

} // namespace morvel
