// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The design's fonts. Where a designed face is missing, a face of similar look is asked for in
// its place (Comic Neue for Comic Sans MS on Linux), and DejaVu Sans where that is missing too.
// The default face is the platform's user-interface face.

#include <QFont>

namespace morvel {

enum class Face { Default, ComicSans, SmallFonts };
enum class Weight { Normal, Bold };
enum class Slant { Upright, Italic };

struct FontDesign {
    Face face = Face::Default;
    double points = 8; // the size the elements were designed for
    Weight weight = Weight::Normal;
    Slant slant = Slant::Upright;
};

// Complete in itself: an element given it inherits nothing from the frame it lies in.
QFont designFont(const FontDesign& design);

} // namespace morvel
