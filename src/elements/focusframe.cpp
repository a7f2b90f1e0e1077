// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/focusframe.h"

#include <QPainter>
#include <QWidget>

namespace morvel {

// The caller's painter keeps the pen and brush set here, so the frame is best painted last.
void paintFocusFrame(const QWidget& element, QPainter& painter, bool shown) {
    if (!shown)
        return;
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(element.rect().adjusted(2, 2, -3, -3));
}

} // namespace morvel
