// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/rectangleshape.h"

#include "elements/outline.h"

#include <QPainter>

namespace morvel {

RectangleShape::RectangleShape(QWidget* parent)
    : QWidget(parent) {
    // Without this attribute the widget would take clicks over its whole rectangle, the hollow
    // middle included, instead of leaving them to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RectangleShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawOutline(painter, rect(), palette().color(QPalette::WindowText));
}

} // namespace morvel
