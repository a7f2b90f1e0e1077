// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Striking through the completed lines of a won game with shaky strokes.

#include "elements/imagebox.h"
#include "elements/lineshape.h"
#include "runtime/runtime.h"
#include "ui/boardlayout.h"
#include "ui/form1.h"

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

void Form1::showwin() {
    m_runtime.reseed();
    for (int line = 1; line <= 8; ++line) {
        const TwipsEnds& designed = strikeLines[line].ends;
        // The random numbers are drawn in this order: both x, then both y.
        const float x1 = shaken(designed.x1, m_runtime);
        const float x2 = shaken(designed.x2, m_runtime);
        const float y1 = shaken(designed.y1, m_runtime);
        const float y2 = shaken(designed.y2, m_runtime);
        m_line1[line]->setEnds(x1, y1, x2, y2);
    }
    for (const QString& owner : {QStringLiteral("1"), QStringLiteral("-1")}) {
        for (int line = 1; line <= 8; ++line) {
            bool owned = true;
            for (int cell : lines[line - 1])
                owned = owned && m_image1[cell]->tag() == owner;
            if (owned)
                m_line1[line]->show();
        }
    }
}

} // namespace morvel
