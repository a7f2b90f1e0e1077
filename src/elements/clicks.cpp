// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/clicks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace morvel {

namespace {

// Asked by press(), and so by the keyboard path too; the mouse path tests only the enabled state
// itself.
bool acceptsPress(const QWidget& element) {
    const QWidget* modal = QApplication::activeModalWidget();
    const bool blocked = modal && modal != element.window() && !modal->isAncestorOf(&element);
    return element.isEnabled() && !blocked;
}

bool isPressKey(const QKeyEvent* event) {
    const int key = event->key();
    const bool pressKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return pressKey && plain && !event->isAutoRepeat();
}

} // namespace

Clicks::Clicks(QWidget& element)
    : QObject(&element)
    , m_element(element) {
    // The element is also the QObject parent, so this filter is deleted with it and the reference
    // stays valid.
    element.installEventFilter(this);
}

void Clicks::press() {
    if (acceptsPress(m_element))
        emit clicked();
}

bool Clicks::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        // A filter sees the events of a disabled element too, which the element itself does not.
        if (!m_element.isEnabled())
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            // Returning true keeps the event from the element, while ignoring it lets Qt offer it
            // to the parent. Both are needed to pass another button on.
            mouse->ignore();
            return true;
        }
        // The press must be accepted as well, or the parent would be offered it and the release
        // would not come here.
        mouse->accept();
        // Only the release can click, and only inside the element, so dragging off before letting
        // go cancels.
        if (event->type() == QEvent::MouseButtonRelease &&
            m_element.rect().contains(mouse->position().toPoint()))
            emit clicked();
        return true;
    }
    case QEvent::KeyPress:
        // Returning false hands the key to the element's own handling, from which it can go on to
        // the parent.
        if (!isPressKey(static_cast<QKeyEvent*>(event)))
            return false;
        press();
        // The key is used up even when press() emitted nothing because a modal window blocks the
        // element.
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        m_element.update(); // the focus frame
        return false;
    default:
        return false;
    }
}

} // namespace morvel
