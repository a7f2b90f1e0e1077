// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules of a click, shared by the elements that act as buttons: the left button pressed on
// the element and released over it, or Space or Return while it has the keyboard focus. A press,
// from the mouse, the keyboard or a screen reader, acts only while the element is enabled and no
// modal window blocks its window.

#include <QObject>

class QWidget;

namespace morvel {

// Watches one element's mouse, keys and focus and raises its clicks. Other buttons and keys are
// left for the element's parent.
class Clicks : public QObject {
    Q_OBJECT
public:
    explicit Clicks(QWidget& element);

    // What a click does, for the keyboard and for screen readers: a click, if one may act now.
    void press();

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_element;
};

} // namespace morvel
