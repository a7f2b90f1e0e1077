// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/frame.h"

#include "elements/outline.h"

#include <QPainter>

namespace morvel {

Frame::Frame(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(caption) {
    setAutoFillBackground(true);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top edge is lowered by half the caption's height so that it runs through the middle of
    // the text: a height of 16 puts it at 8.
    const int edge = metrics.height() / 2;
    drawOutline(painter, QRect(0, edge, width(), height() - edge),
                palette().color(QPalette::WindowText));
    painter.setPen(palette().color(QPalette::WindowText));

    const int captionLeft = 6;
    // The centred text gets 4 pixels more than its width, 2 on each side.
    const QRect captionRect(captionLeft, 0, metrics.horizontalAdvance(m_caption) + 4,
                            metrics.height());
    // Filling after the outline is drawn cuts the gap in which the caption stands.
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.drawText(captionRect, Qt::AlignCenter, m_caption);
}

} // namespace morvel
