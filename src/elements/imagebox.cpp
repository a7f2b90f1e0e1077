// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/imagebox.h"

#include "elements/clicks.h"
#include "elements/focusframe.h"
#include "elements/stretch.h"

#include <QPaintEvent>
#include <QPainter>

namespace morvel {

ImageBox::ImageBox(QWidget* parent)
    : QWidget(parent)
    , m_clicks(new Clicks(*this)) {
    connect(m_clicks, &Clicks::clicked, this, &ImageBox::clicked);
}

void ImageBox::setPicture(const Picture& picture) {
    const int previous = m_picture.number;
    m_picture = picture;
    m_shown = QPixmap();
    update();
    emit pictureChanged(previous);
}

void ImageBox::setCursorOn(bool on) {
    if (on == m_cursorOn)
        return;
    m_cursorOn = on;
    update();
}

void ImageBox::press() {
    m_clicks->press();
}

void ImageBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!m_picture.isNull())
        drawPicture(painter, event->region());
    paintFocusFrame(*this, painter, m_cursorOn);
}

// The picture is made for the box's device pixels once a size, and copied unscaled one rectangle
// of the region at a time: a copy clipped to a region of many rectangles goes line by line, and
// the painter hands a tall one to worker threads, each of which needs files of its own.
// At one device pixel to a logical one, or less, the bitmap is stretched pixel for pixel, as
// designed. On a denser screen the fine drawing is made smaller to the box's device pixels,
// which keeps the strokes even and their edges sharp.
void ImageBox::drawPicture(QPainter& painter, const QRegion& region) const {
    const qreal ratio = devicePixelRatioF();
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (m_shown.size() != devicePixels || m_shown.devicePixelRatio() != ratio) {
        m_shown = QPixmap::fromImage(ratio <= 1 || m_picture.fine.isNull()
                                         ? stretched(m_picture.bitmap.toImage(), devicePixels)
                                         : averaged(m_picture.fine.toImage(), devicePixels));
        m_shown.setDevicePixelRatio(ratio);
    }
    for (const QRect& part : region) {
        painter.setClipRect(part);
        painter.drawPixmap(QPoint(0, 0), m_shown);
    }
    painter.setClipping(false);
}

} // namespace morvel
