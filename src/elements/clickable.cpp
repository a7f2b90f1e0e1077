// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "elements/clickable.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace morvel {

// A modal window blocks the element unless it is the element's own window or an ancestor, so the
// buttons of an open modal dialog still act.
bool acceptsPress(const QWidget& element) {
    const QWidget* modal = QApplication::activeModalWidget();
    const bool blocked = modal && modal != element.window() && !modal->isAncestorOf(&element);
    return element.isEnabled() && !blocked;
}

bool takesPress(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    // Accepting the press keeps it from the parent and makes this element the one that gets the
    // release.
    event->accept();
    return true;
}

bool completesClick(const QWidget& element, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    event->accept();
    // Qt sends the release to the element that took the press, wherever the pointer is by then, so
    // the position decides. At a width of 20, x from 0 to 19 is inside.
    return element.rect().contains(event->position().toPoint());
}

bool pressesWithKey(QKeyEvent* event) {
    const int key = event->key();
    const bool pressKey = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, so that flag is masked out.
    // Shift+Space keeps its Shift flag and is refused.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // Auto-repeat is refused so that a key held down presses once.
    if (!pressKey || !plain || event->isAutoRepeat()) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

void paintFocusFrame(const QWidget& element, QPainter& painter) {
    if (!element.hasFocus())
        return;
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height. At a width of 30
    // the frame runs from column 2 to column 27, two pixels clear on either side.
    painter.drawRect(element.rect().adjusted(2, 2, -3, -3));
}

QString spokenName(QWidget& element) {
    if (!QAccessible::isActive())
        return {};
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&element);
    return interface ? interface->text(QAccessible::Name) : QString();
}

void announceNameChange(QWidget& element) {
    if (!element.isVisible())
        return;
    QAccessibleEvent event(&element, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace morvel
