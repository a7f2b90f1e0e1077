// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/outline.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>

namespace morvel {

namespace {

// The device pixel that holds the start of a logical pixel of the window, the same for every
// widget: outlines that share a logical pixel share the device pixel, and the widget that starts
// halfway into a device pixel at a scale such as 1.5 paints the one it is given.
qreal devicePixel(int windowPixel, qreal ratio) {
    return std::floor(windowPixel * ratio + 0.5);
}

} // namespace

void drawOutline(QPainter& painter, const QRect& area, const QColor& colour) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Where the painted widget lies on the window's device pixels, and so in its logical ones.
    const QPointF origin(painter.deviceTransform().dx(), painter.deviceTransform().dy());
    const QRect inWindow = area.translated(qRound(origin.x() / ratio), qRound(origin.y() / ratio));
    const QRectF line(
        QPointF(devicePixel(inWindow.left(), ratio), devicePixel(inWindow.top(), ratio)) - origin,
        QPointF(devicePixel(inWindow.right(), ratio), devicePixel(inWindow.bottom(), ratio)) -
            origin);
    painter.save();
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 0)); // a cosmetic pen: one device pixel
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(line);
    painter.restore();
}

} // namespace morvel
