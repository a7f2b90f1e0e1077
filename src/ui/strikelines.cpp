// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Striking through the completed lines of a won game with shaky strokes.

#include "elements/imagebox.h"
#include "elements/lineshape.h"
#include "runtime/runtime.h"
#include "ui/form1.h"

namespace morvel {

namespace {

// The top-left corner of the 200 x 200 twips square in which each end of a stroke may lie.
struct StrokeBases {
    float x1, x2, y1, y2;
};

constexpr std::array<StrokeBases, 9> strokeBases{{
    {},
    {230, 2750, 470, 470},
    {230, 2750, 1550, 1550},
    {230, 2750, 2510, 2510},
    {470, 470, 230, 2750},
    {1430, 1430, 230, 2750},
    {2510, 2510, 230, 2750},
    {230, 2750, 230, 2750},
    {230, 2750, 2750, 230},
}};

constexpr float jitter = 200;

} // namespace

void Form1::showwin() {
    m_runtime.reseed();
    for (int line = 1; line <= 8; ++line) {
        const StrokeBases& base = strokeBases[line];
        const float x1 = base.x1 + jitter * m_runtime.random();
        const float x2 = base.x2 + jitter * m_runtime.random();
        const float y1 = base.y1 + jitter * m_runtime.random();
        const float y2 = base.y2 + jitter * m_runtime.random();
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
