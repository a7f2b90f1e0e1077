// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/outline.h"

#include <QPaintDevice>
#include <QPainter>

namespace morvel {

void drawOutline(QPainter& painter, const QRect& area, const QColor& colour) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QRect device(qRound(area.x() * ratio), qRound(area.y() * ratio),
                       qRound(area.width() * ratio), qRound(area.height() * ratio));
    painter.save();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 0)); // a cosmetic pen: one device pixel
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(device.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace morvel
