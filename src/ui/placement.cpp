// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/placement.h"

#include <algorithm>

namespace morvel {

namespace {

int placeAlong(int at, int length, int areaStart, int areaLength) {
    if (length >= areaLength)
        return areaStart;
    return std::clamp(at, areaStart, areaStart + areaLength - length);
}

} // namespace

QPoint placeOnScreen(const QRect& window, const QRect& available) {
    return {placeAlong(window.x(), window.width(), available.x(), available.width()),
            placeAlong(window.y(), window.height(), available.y(), available.height())};
}

} // namespace morvel
