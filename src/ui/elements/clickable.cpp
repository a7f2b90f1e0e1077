/*
 * Decides whether an element may act on a press and whether a mouse event belongs to a left-button
 * click.
 */
#include "ui/elements/clickable.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace morvel {

bool acceptsPress(const QWidget& element) {
    const QWidget* modal = QApplication::activeModalWidget();
    // An element inside the active modal window is not blocked by it.
    const bool blocked = modal && modal != element.window() && !modal->isAncestorOf(&element);
    return element.isEnabled() && !blocked;
}

bool takesPress(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

bool completesClick(const QWidget& element, QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return false;
    }
    event->accept();
    // A release outside the element is still accepted, but completes no click.
    return element.rect().contains(event->position().toPoint());
}

} // namespace morvel
