// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one-pixel outlines of the elements: borders, hollow rectangles and the frame.

class QColor;
class QPainter;
class QRect;

namespace morvel {

// A line one device pixel wide along the inside of `area`, as wide on every side at any scale:
// drawn in logical pixels at a scale such as 1.5, the top and left would take one device pixel
// and the bottom and right two.
void drawOutline(QPainter& painter, const QRect& area, const QColor& colour);

} // namespace morvel
