// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/lineshape.h"

#include "elements/twips.h"

#include <QPainter>

namespace morvel {

LineShape::LineShape(QWidget* parent, int widthInPixels)
    : QWidget(parent)
    , m_width(widthInPixels) {
    // The widget covers its whole parent, so without this it would take the clicks meant for what
    // lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The size is the parent's at construction, and the parent must not be null.
    setGeometry(parent->rect());
}

void LineShape::setEnds(float x1, float y1, float x2, float y2) {
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, m_width, Qt::SolidLine, Qt::RoundCap));
    // The ends are turned into pixels at each paint. The round caps reach half the pen's width
    // beyond them.
    painter.drawLine(pixelPoint(m_x1, m_y1), pixelPoint(m_x2, m_y2));
}

} // namespace morvel
