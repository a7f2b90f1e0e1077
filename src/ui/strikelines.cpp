// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/strikelines.h"

#include "elements/lineshape.h"
#include "runtime/runtime.h"
#include "ui/boardlayout.h"

namespace morvel {

namespace {

// Each end of a stroke lies in a 200 x 200 twips square whose top-left corner is 10 twips above
// and left of the line's designed end.
constexpr float squareOffset = -10;
constexpr float jitter = 200;

float shaken(float designed, Runtime& runtime) {
    return designed + squareOffset + jitter * runtime.random();
}

} // namespace

void StrikeLines::strike(const QList<int>& lines, Runtime& runtime) {
    runtime.reseed();
    for (int line = 1; line <= 8; ++line) {
        const TwipsEnds& designed = strikeLines[line].ends;
        // The random numbers are drawn in this order: both x, then both y.
        const float x1 = shaken(designed.x1, runtime);
        const float x2 = shaken(designed.x2, runtime);
        const float y1 = shaken(designed.y1, runtime);
        const float y2 = shaken(designed.y2, runtime);
        m_lines[line]->setEnds(x1, y1, x2, y2);
    }
    for (const int line : lines)
        m_lines.at(line)->show();
}

void StrikeLines::hideAll() {
    for (int line = 1; line <= 8; ++line)
        m_lines[line]->hide();
}

} // namespace morvel
