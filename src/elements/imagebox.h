// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An image box: stretches its picture to fill the box exactly, and raises a click on the left
// button while it is enabled. With no picture it shows nothing, so what lies beneath shows
// through.

#include "elements/picture.h"

#include <QWidget>

class QPainter;

namespace morvel {

class Clicks;

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent);

    const Picture& picture() const { return m_picture; }
    void setPicture(const Picture& picture);

    // What a click does, for the keyboard and for screen readers.
    void press();

    // A cell shows the focus frame while the board's keyboard cursor is on it; an image box
    // never shows one for a focus of its own.
    bool cursorOn() const { return m_cursorOn; }
    void setCursorOn(bool on);

signals:
    void clicked();
    void pictureChanged(int previousNumber);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Clicks* m_clicks;
    void drawPicture(QPainter& painter, const QRegion& region) const;

    Picture m_picture;
    mutable QPixmap m_shown; // the picture at the box's device pixels, made once a size
    bool m_cursorOn = false;
};

} // namespace morvel
