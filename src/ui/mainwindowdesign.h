// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's design, one row an element (the window adds two of its own: the timer and
// the hidden announcer for screen readers): which element it makes, what that element is, where
// it lies (in the window or in the frame "AI"), its place in twips, its caption, font, colours,
// border, alignment and tool tip, its place in the keyboard order and how it starts. The rows run
// from the back to the front: each element lies above those before it, and the frame comes
// before the elements within it.

#include "elements/twips.h"
#include "game/game.h"
#include "ui/fonts.h"

#include <QString>

#include <vector>

namespace morvel {

// Which of the window's elements a row makes; the cells, strike lines and depth buttons are told
// apart by their number.
enum class Element {
    Board,
    Score,
    Cell,
    StrikeLine,
    NewGame,
    About,
    PlayAsX,
    PlayAsO,
    Frame,
    Progress,
    DepthCaption,
    DepthButton,
    DepthOutline,
    ReplyOutline,
    Reply,
    Doubles,
    Singles,
};

// What an element is, which decides what it is made of and what a screen reader takes it for:
// a text, a button, a button that is one of a choice, which the window tells is chosen, or a
// radio button of the platform's.
enum class Kind {
    Board,
    Cell,
    Text,
    Button,
    ChoiceButton,
    StrikeLine,
    Frame,
    Outline,
    ReplyBox,
    RadioButton,
};
enum class Within { Window, Frame };
enum class Border { None, Single };

enum class Colours {
    System,      // the window-text colour on the window background colour
    TextOnWhite, // the window-text colour on white
    RedOnSystem, // pure red on the window background colour
    BlackOnWhite,
};

struct ElementDesign {
    Element element;
    int number = 0; // a cell's, strike line's or depth button's number
    Kind kind;
    Within within = Within::Window;
    TwipsPlace place{};
    TwipsEnds ends{}; // a strike line's, instead of a place
    QString caption{};
    FontDesign font{};
    Colours colours = Colours::System;
    Border border = Border::None;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QString toolTip{};
    QString accessibleName{}; // what a screen reader calls it, where the caption does not say
    int tabStop = 0;          // its place in the keyboard order, from 1; 0 for none
    bool shown = true;        // at start-up
    SearchStyle style{};      // the style an option chooses
};

// The element's object name, after what it is: "newGame", "cell5", "depthButton3".
QString elementName(Element element, int number = 0);

std::vector<ElementDesign> mainWindowDesign();

} // namespace morvel
