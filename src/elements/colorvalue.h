// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A colour as the design gives it: a 24-bit value with red in the low byte, then green, then blue.

#include <QColor>

namespace morvel {

class ColorValue {
public:
    constexpr ColorValue() = default;
    constexpr explicit ColorValue(int value)
        : m_value(value & 0xffffff) {}
    explicit ColorValue(const QColor& color)
        : m_value(color.red() | (color.green() << 8) | (color.blue() << 16)) {}

    constexpr int value() const { return m_value; }
    QColor toQColor() const {
        return QColor(m_value & 0xff, (m_value >> 8) & 0xff, (m_value >> 16) & 0xff);
    }

    friend constexpr bool operator==(ColorValue, ColorValue) = default;

private:
    int m_value = 0;
};

inline constexpr ColorValue pureRed{255};
inline constexpr ColorValue pureGreen{65280};
inline constexpr ColorValue pureBlue{16711680};
inline constexpr ColorValue white{16777215};
inline constexpr ColorValue black{0};
inline constexpr ColorValue lightGrey{12632256}; // red, green and blue all 192

} // namespace morvel
