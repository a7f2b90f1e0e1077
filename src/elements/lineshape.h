// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A straight line between two points given in twips of its window, drawn above its older
// siblings. It takes no mouse input: clicks go to what lies beneath.

#include "elements/twips.h"

#include <QWidget>

namespace morvel {

class LineShape : public QWidget {
    Q_OBJECT
public:
    // Covers the whole of `parent`, which must already have its final size.
    LineShape(QWidget* parent, int widthInPixels);

    float x1() const { return m_x1; }
    float y1() const { return m_y1; }
    float x2() const { return m_x2; }
    float y2() const { return m_y2; }
    void setEnds(float x1, float y1, float x2, float y2);
    void setEnds(const TwipsEnds& ends) { setEnds(ends.x1, ends.y1, ends.x2, ends.y2); }

    int lineWidth() const { return m_width; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_x1 = 0;
    float m_y1 = 0;
    float m_x2 = 0;
    float m_y2 = 0;
    int m_width;
};

} // namespace morvel
