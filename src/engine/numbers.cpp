// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace morvel {

double roundHalfEven(double value) {
    // In the default rounding mode nearbyint rounds halves to even; std::round would not.
    return std::nearbyint(value);
}

int wholeRandom(float r, int n) {
    const float scaled = r * static_cast<float>(n);
    return static_cast<int>(roundHalfEven(scaled));
}

// Fifteen significant digits, as printf's %.15G writes them, but with a full stop whatever the
// locale.
std::string decimalText(double value) {
    if (value == 0)
        return "0";
    char text[32];
    char* end =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::general, 15).ptr;
    std::string written(std::begin(text), end);
    std::replace(written.begin(), written.end(), 'e', 'E');
    return written;
}

} // namespace morvel
