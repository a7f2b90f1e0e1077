// SPDX-FileCopyrightText: 2026 The Morvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rules of a click, shared by the elements that act as buttons: the left button pressed on
// the element and released over it, or Space or Return while it has the keyboard focus. A press,
// from the mouse, the keyboard or a screen reader, acts only while the element is enabled and no
// modal window blocks its window.

class QKeyEvent;
class QString;
class QMouseEvent;
class QPainter;
class QWidget;

namespace morvel {

bool acceptsPress(const QWidget& element);

// Takes the left button's press; any other button is left for the element's parent.
bool takesPress(QMouseEvent* event);

// Whether a release takes the left button and completes a click on `element`.
bool completesClick(const QWidget& element, QMouseEvent* event);

// Whether a key presses the focused element; other keys are left for its window.
bool pressesWithKey(QKeyEvent* event);

// A one-pixel dotted rectangle inside the element while it has the keyboard focus. The elements
// take the focus from the keyboard only, so a mouse player never sees it.
void paintFocusFrame(const QWidget& element, QPainter& painter);

// Tells a screen reader that the element's name has changed, while it can be seen.
void announceNameChange(QWidget& element);

// The element's name as a screen reader hears it; empty while none listens.
QString spokenName(QWidget& element);

} // namespace morvel
