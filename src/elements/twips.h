// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Places and sizes are designed in twips: 1/1440 inch, 15 to a logical pixel at 96 dpi.
// Qt's high-DPI scaling maps logical pixels to the screen.

#include <QPointF>
#include <QRect>

namespace morvel {

inline constexpr double twipsPerPixel = 15.0;

// An element's place: its top-left corner and its size.
struct TwipsPlace {
    int left, top, width, height;
};

// A line's two ends.
struct TwipsEnds {
    float x1, y1, x2, y2;
};

inline int pixels(int twips) {
    return qRound(twips / twipsPerPixel);
}

inline QPointF pixelPoint(double x, double y) {
    return {x / twipsPerPixel, y / twipsPerPixel};
}

inline QRect twipsRect(int left, int top, int width, int height) {
    return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

inline QRect twipsRect(const TwipsPlace& place) {
    return twipsRect(place.left, place.top, place.width, place.height);
}

} // namespace morvel
