// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/numbers.h"

#include <cmath>
#include <cstdio>

namespace morvel {

double roundHalfEven(double value) {
    // In the default rounding mode nearbyint rounds halves to even; std::round would not.
    return std::nearbyint(value);
}

int wholeRandom(float r, int n) {
    const float scaled = r * static_cast<float>(n);
    return static_cast<int>(roundHalfEven(scaled));
}

std::string decimalText(double value) {
    if (value == 0)
        return "0";
    char text[32];
    std::snprintf(text, sizeof text, "%.15G", value);
    return text;
}

} // namespace morvel
