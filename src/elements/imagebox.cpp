// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/imagebox.h"

#include "elements/clicks.h"
#include "elements/focusframe.h"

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
    m_scaledFine = QPixmap();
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

// At one device pixel to a logical one the bitmap is stretched pixel for pixel, as designed. On
// a denser screen the fine drawing is scaled down to the box's device pixels, which keeps the
// strokes even and their edges sharp.
void ImageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!m_picture.isNull())
        drawPicture(painter);
    paintFocusFrame(*this, painter, m_cursorOn);
}

void ImageBox::drawPicture(QPainter& painter) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio <= 1 || m_picture.fine.isNull()) {
        painter.drawPixmap(rect(), m_picture.bitmap);
        return;
    }
    const QSize devicePixels = (QSizeF(size()) * ratio).toSize();
    if (m_scaledFine.size() != devicePixels || m_scaledFine.devicePixelRatio() != ratio) {
        m_scaledFine =
            m_picture.fine.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledFine.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(QPoint(0, 0), m_scaledFine);
}

} // namespace morvel
