// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The eight strike lines over the board, hidden until a game is won: then every completed line
// is struck through with freshly jittered strokes.

#include <QList>

#include <array>

namespace morvel {

class LineShape;
class Runtime;

class StrikeLines {
public:
    // Line 1 to 8 (index 0 unused), in the order of the lines.
    std::array<LineShape*, 9>& lines() { return m_lines; }

    // Jitters all eight with a fresh seed, then shows the completed `lines`, 1 to 8.
    void strike(const QList<int>& lines, Runtime& runtime);
    void hideAll();

private:
    std::array<LineShape*, 9> m_lines{};
};

} // namespace morvel
