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
// and the bottom and right two, and on a widget that starts halfway into a device pixel the top
// and left would fall outside what it paints. Each side lies on the device pixel that holds the
// start of its logical pixel in the window.
void drawOutline(QPainter& painter, const QRect& area, const QColor& colour);

} // namespace morvel
