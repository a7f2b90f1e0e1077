// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's design, one row an element, as the design's element table has them: the
// name, the kind, where it lies (in the window or in the frame "AI"), its place in twips, its
// caption, font, colours, border, alignment and tool tip. The rows run from the back to the
// front: each element lies above those before it.

#include "elements/twips.h"
#include "ui/fonts.h"

#include <QString>

#include <vector>

namespace morvel {

enum class Kind { ImageBox, Label, StrikeLine, Frame, Outline, ReplyBox, Option };
enum class Within { Window, Frame };
enum class Border { None, Single };

enum class Colours {
    System,      // the window-text colour on the window background colour
    TextOnWhite, // the window-text colour on white
    RedOnSystem, // pure red on the window background colour
    BlackOnWhite,
};

struct ElementDesign {
    QString name;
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
};

std::vector<ElementDesign> form1Design();

} // namespace morvel
