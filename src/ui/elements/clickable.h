#pragma once

// The rules of a click, shared by the elements that act as buttons: the left button pressed on
// the element and released over it. A press, from the mouse, the keyboard or a screen reader,
// acts only while the element is enabled and no modal window blocks its window.

class QMouseEvent;
class QWidget;

namespace morvel {

bool acceptsPress(const QWidget& element);

// Takes the left button's press; any other button is left for the element's parent.
bool takesPress(QMouseEvent* event);

// Whether a release takes the left button and completes a click on `element`.
bool completesClick(const QWidget& element, QMouseEvent* event);

} // namespace morvel
