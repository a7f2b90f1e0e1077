// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colours are kept as 24-bit values with red in the low byte, then green, then blue.

#include <QColor>

namespace morvel {

inline constexpr int pureRed = 255;
inline constexpr int pureGreen = 65280;
inline constexpr int pureBlue = 16711680;
inline constexpr int white = 16777215;
inline constexpr int black = 0;
inline constexpr int lightGrey = 12632256; // red, green and blue all 192

inline QColor colorFromValue(int value) {
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

inline int colorValue(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

} // namespace morvel
